// End-to-end runs of `kovex projection`: the built command run on a data
// folder prepared with the planner's own file codecs; its table, CSV and
// chart read back as a user (or a spreadsheet, or a browser) would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "deskc/deskc_fixture.h"
#include "testing/e2e.h"
#include "testing/shell.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

class ProjectionCommand : public ::testing::Test {
 protected:
  // The command with its arguments, run from a folder of its own (so that a
  // relative chart path lands there) on the session's data folder.
  ShellOutput Kovex(const std::string& args) {
    const std::string kovex = (e2e::BinDir() / "kovex").string();
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && " + ShellQuote(kovex) + " --data " +
                           ShellQuote(s.dir.path().string()) + " " + args);
  }
  // An XPath value of the chart, through xmllint (without its line end).
  std::string XPath(const std::string& file, const std::string& expr) {
    std::string value =
        ShellWithErrors("xmllint --xpath " + ShellQuote(expr) + " " + ShellQuote((work / file).string())).out;
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  DeskcSession s;
  TempDir work;
};

// The CSV records, as RFC 4180 reads them (no field of this file is quoted,
// which the CSV's own unit test covers).
std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_FALSE(line.empty() || line.back() != '\r') << "record not ended by CR LF";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields(1);
    for (char c : line) {
      if (c == ',') fields.emplace_back();
      else fields.back() += c;
    }
    rows.push_back(fields);
  }
  return rows;
}

TEST_F(ProjectionCommand, WorkedExampleTable) {
  s.PutWorkedExample();
  ShellOutput r = Kovex("projection");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(HasLine(r.out, "   65       $307,498       $194,065       $116,091       $617,653"));
  EXPECT_TRUE(HasLine(r.out, "   65        $95,519        $27,673        $67,845       $591,043"));
  EXPECT_TRUE(HasLine(r.out, "As planned                              $617,653   Savings run out at age 74"));
  EXPECT_TRUE(HasLine(r.out, "With yearly additions of $8,327       $1,013,617   Savings run out at age 81"));
  EXPECT_TRUE(HasLine(r.out, "With lump sum now of $84,888            $978,245   Savings run out at age 81"));
  for (const std::string& line : Lines(r.out)) EXPECT_LE(line.size(), 80u) << line;
  // Read only: the data folder holds what it held.
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT"), EncodeRetirement(WorkedExampleFigures(), {}));
}

TEST_F(ProjectionCommand, CsvHasARowPerYearAndScenario) {
  s.PutWorkedExample();
  ShellOutput r = Kovex("projection --csv");
  ASSERT_EQ(r.status, 0) << r.err;
  auto rows = CsvRecords(r.out);
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "scenario");
  // Last, the additions that last to 95, as the table gives them.
  EXPECT_EQ(rows.back(), (std::vector<std::string>{"horizon", "95", "21275.00", ""}));
  rows.pop_back();
  // 45 to 65 saving in each scenario, then retired to the run-out year.
  std::map<std::string, std::pair<int, int>> years;
  for (size_t i = 1; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), rows[0].size());
    (rows[i][1] == "saving" ? years[rows[i][0]].first : years[rows[i][0]].second)++;
  }
  EXPECT_EQ(years["As planned"], std::make_pair(21, 10));
  EXPECT_EQ(years["With yearly additions"], std::make_pair(21, 17));
  EXPECT_EQ(years["With lump sum now"], std::make_pair(21, 17));
  EXPECT_EQ(rows.back()[2], "81");
}

TEST_F(ProjectionCommand, ChartIsXmlWithAPointPerRow) {
  s.PutWorkedExample();
  ShellOutput r = Kovex("projection --svg chart.svg");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "Savings run out at age 74"));  // the table still shows
  ASSERT_TRUE(work.Exists("chart.svg"));
  ShellOutput lint = ShellWithErrors("xmllint --noout " + ShellQuote((work / "chart.svg").string()));
  ASSERT_EQ(lint.status, 0) << "xmllint: " << lint.err;
  const std::pair<const char*, int> kRows[] = {
      {"as-planned", 21 + 10}, {"with-yearly-additions", 21 + 17}, {"with-lump-sum-now", 21 + 17}};
  for (const auto& [id, rows] : kRows) {
    std::string points =
        XPath("chart.svg", std::string("string(//*[local-name()='polyline'][@id='savings-") + id + "']/@points)");
    std::istringstream in(points);
    int count = 0;
    for (std::string pt; in >> pt; ++count) EXPECT_NE(pt.find(','), std::string::npos) << pt;
    EXPECT_EQ(count, rows) << id;
  }
  EXPECT_EQ(XPath("chart.svg", "count(//*[local-name()='text'][contains(., ': runs out at ')])"), "3");
  EXPECT_EQ(XPath("chart.svg", "string(//*[local-name()='text'][starts-with(., 'Retirement at')])"),
            "Retirement at 65");
}

// "-" (or /dev/stdout) as the chart's file: standard output holds the SVG
// alone, no table beside it, and no file named "-" is made.
TEST_F(ProjectionCommand, ChartToStandardOutputIsTheWholeOutput) {
  s.PutWorkedExample();
  Kovex("</dev/null");  // the planner started, and out at once: a snapshot for the history's chart
  for (const char* args : {"projection --demo --svg -", "projection --demo --csv --svg -",
                           "projection --demo --svg /dev/stdout", "history --svg -", "history --csv --svg -",
                           "simulate --demo --paths 200 --svg -", "simulate --demo --paths 200 --json --svg -"}) {
    ShellOutput r = Kovex(args);
    ASSERT_EQ(r.status, 0) << args << ": " << r.err;
    EXPECT_EQ(r.out.rfind("<", 0), 0u) << args << ":\n" << r.out.substr(0, 200);
    EXPECT_TRUE(r.out.ends_with("</svg>\n")) << args;
    std::ofstream(work / "out.svg") << r.out;
    ShellOutput lint = ShellWithErrors("xmllint --noout " + ShellQuote((work / "out.svg").string()));
    EXPECT_EQ(lint.status, 0) << args << ": only the chart is there: " << lint.err;
    EXPECT_FALSE(work.Exists("-")) << args;
  }
}

TEST_F(ProjectionCommand, SampleCaseNeedsNoFiles) {
  ShellOutput r = Kovex("projection --demo --csv");
  ASSERT_EQ(r.status, 0) << r.err;
  auto rows = CsvRecords(r.out);
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(rows[1][2], "55");
  EXPECT_FALSE(s.dir.Exists("KVX6.DAT"));
}

TEST_F(ProjectionCommand, MissingFiguresAreStatus66) {
  ShellOutput none = Kovex("projection");
  EXPECT_EQ(none.status, 66);
  EXPECT_TRUE(Contains(none.err, "KVX6.DAT is missing")) << none.err;
  EXPECT_EQ(none.out, "");

  s.PutRetirement(WorkedExampleFigures());  // but no economic assumptions
  ShellOutput no_yield = Kovex("projection --svg chart.svg");
  EXPECT_EQ(no_yield.status, 66);
  EXPECT_TRUE(Contains(no_yield.err, "no before-tax yield rate")) << no_yield.err;
  EXPECT_FALSE(work.Exists("chart.svg"));

  s.PutShared(WorkedExampleShared());
  s.PutRetirement(RetirementFigures{});  // as a save that bypassed the module leaves it
  ShellOutput no_age = Kovex("projection");
  EXPECT_EQ(no_age.status, 66);
  EXPECT_TRUE(Contains(no_age.err, "KVX6.DAT holds no current age")) << no_age.err;

  std::filesystem::remove(s.dir / "KVX6.DAT");
  std::filesystem::create_directory(s.dir / "KVX6.DAT");  // there, but not a file that can be read
  ShellOutput unreadable = Kovex("projection");
  EXPECT_EQ(unreadable.status, 66);
  EXPECT_TRUE(Contains(unreadable.err, "KVX6.DAT")) << unreadable.err;
}

TEST_F(ProjectionCommand, HorizonAge) {
  s.PutWorkedExample();
  // The yearly additions that last to the horizon, worked by an independent
  // model of the same rules; by default to 95, the rows still to 100.
  const std::pair<const char*, const char*> kGood[] = {
      {"", "To last to age 95, yearly additions of $21,275"},
      {"--to-age 85", "To last to age 85, yearly additions of $11,793"},
      {"--to-age 45", "To last to age 45, yearly additions: none needed"},
  };
  for (const auto& [args, line] : kGood) {
    ShellOutput r = Kovex(std::string("projection ") + args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(HasLine(r.out, line)) << args << "\n" << r.out;
  }
  // Not an age from the current age (45) to 150: status 64, nothing written.
  for (const char* bad : {"44.9", "150.5", "x", "95y", "nan", "inf"}) {
    ShellOutput r = Kovex(std::string("projection --to-age ") + bad + " --svg chart.svg");
    EXPECT_EQ(r.status, 64) << bad;
    EXPECT_TRUE(Contains(r.err, "the horizon must be an age from the current age (45) to 150")) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(work.Exists("chart.svg"));
  }
}

TEST_F(ProjectionCommand, HelpNamesTheSubcommand) {
  ShellOutput r = Kovex("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(Contains(r.out, "  projection  ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "  66   projection: the retirement figures are missing"));
}

TEST_F(ProjectionCommand, ChartThatCannotBeWritten) {
  s.PutWorkedExample();
  ShellOutput r = Kovex("projection --svg no/such/folder/chart.svg");
  EXPECT_EQ(r.status, 73);
  EXPECT_EQ(r.err, "kovex projection: the chart: cannot write no/such/folder/chart.svg: No such file or directory\n");
}

}  // namespace
}  // namespace kovex
