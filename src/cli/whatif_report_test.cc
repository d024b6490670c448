/*
 * Runs made-up results through the report writers and checks chosen lines and values of the table,
 * JSON and CSV text. AllAt gives every result one value and leaves net worth without a figure, so
 * a single plan covers both kinds of cell. One test follows a saved plan with two cases, the other
 * five folders that need more than one block.
 */
#include "cli/whatif_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "testing/testing.h"

namespace kovex {
namespace {

using testing::HasLine;
using testing::Lines;

// A plan whose every result is `v`, but for one not planned.
PlanResults AllAt(float v) {
  PlanResults r;
  r.figures.assign(ResultRows().size(), PlanFigure::Of(v));
  // The index is a position in ResultRows(): a row added ahead of net worth would move the
  // unplanned figure to another result, and the net worth checks below would fail.
  r.figures[1] = PlanFigure::Not(kNotYetPlanned);  // net worth
  return r;
}

TEST(WhatIfReportTest, DifferencesAreSignedInTheirUnits) {
  WhatIfReport r{"test", AllAt(1000), {{"later", {"yield=6"}, AllAt(3500.5f)}, {"less", {}, AllAt(250)}}};
  const std::string table = WhatIfTable(r);
  EXPECT_TRUE(HasLine(table, "later: yield=6"));
  EXPECT_TRUE(HasLine(table, "less: no change"));
  // 3500.5 shows as $3,501 and the difference of 2500.5 as +$2,501, while the JSON checked further
  // down keeps the unrounded 2500.5.
  EXPECT_TRUE(HasLine(table, "  Yearly surplus                     $1,000            $3,501           +$2,501"));
  EXPECT_TRUE(HasLine(table, "  Yearly surplus                     $1,000              $250             -$750"));
  EXPECT_TRUE(HasLine(table, "  After-tax rate                   1000.00%           250.00%          -750.00%"));
  EXPECT_TRUE(HasLine(table, "  Savings run out at                   1000               250              -750"));
  EXPECT_TRUE(HasLine(table, "  Net worth                 not yet planned   not yet planned"));
  // A block per case, the saved column in each.
  size_t blocks = 0;
  for (const std::string& line : Lines(table)) {
    EXPECT_LE(line.size(), 80u) << line;
    // Adds 1 for a line that holds the heading and 0 otherwise, so two cases must give 2.
    blocks += line.find("Saved") != std::string::npos;
  }
  EXPECT_EQ(blocks, 2u);

  const nlohmann::json doc = nlohmann::json::parse(WhatIfJson(r));
  EXPECT_EQ(doc["cases"][0]["difference"]["yearly_surplus"], 2500.5);
  EXPECT_TRUE(doc["cases"][0]["difference"]["net_worth"].is_null());
  EXPECT_EQ(doc["cases"][0]["whatif"]["net_worth"], "not yet planned");
  EXPECT_EQ(doc["cases"][1]["changes"], nlohmann::json::array());
}

TEST(WhatIfReportTest, FoldersBeyondThreeFollowInABlockOfTheirOwn) {
  std::vector<ComparedFolder> folders;
  for (const char* name : {"one", "two", "three", "a name longer than its column", "\x1b[31mred"})
    folders.push_back({name, name, AllAt(1)});
  const std::string table = CompareTable(folders);
  EXPECT_TRUE(HasLine(table, "                                        one               two             three"));
  // The long name is cut to 17 characters, and of the red one only the escape byte is dropped; its
  // printable "[31m" stays.
  EXPECT_TRUE(HasLine(table, "                          a name longer tha           [31mred")) << table;
  EXPECT_EQ(table.find('\x1b'), std::string::npos);
  for (const std::string& line : Lines(table)) EXPECT_LE(line.size(), 80u) << line;
  const std::string csv = CompareCsv(folders);
  EXPECT_EQ(Lines(csv)[0].substr(0, 23), "key,label,one,two,three");
}

}  // namespace
}  // namespace kovex
