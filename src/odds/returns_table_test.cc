/*
 * Checks ParseReturns with a short text whose values are known, with the shipped data file, and
 * with faulty texts that must each be refused at an exact line and column. Each test holds the
 * whole text in memory and passes it in one call; only the header constant is shared. The build
 * must define KOVEX_SOURCE_DIR as a string literal, since it is joined to the file's path.
 */
#include "odds/returns_table.h"

#include <gtest/gtest.h>

namespace kovex::odds {
namespace {

const std::string kHeader = std::string(kReturnsHeader) + "\n";

TEST(ReturnsTable, ReadsYearsWithEitherLineEnd) {
  // The first year ends in CR LF, the second in LF with a blank line after it.
  ReturnsRead r = ParseReturns(kHeader + "1928,43.81,3.22,3.08,0.84,-1.16\r\n1929,-8.3,3.02,3.16,4.2,0.58\n\n");
  ASSERT_FALSE(r.error) << r.error->message;
  ASSERT_EQ(r.table.years.size(), 2u);
  const ReturnsYear& y = r.table.years[0];
  EXPECT_EQ(y.year, 1928);
  EXPECT_FLOAT_EQ(y.stocks, 43.81f);
  EXPECT_FLOAT_EQ(y.corporate_bonds, 3.22f);
  EXPECT_FLOAT_EQ(y.treasury_bills, 3.08f);
  EXPECT_FLOAT_EQ(y.treasury_notes, 0.84f);
  EXPECT_FLOAT_EQ(y.inflation, -1.16f);
  EXPECT_EQ(r.table.years[1].year, 1929);
  EXPECT_FLOAT_EQ(r.table.years[1].stocks, -8.3f);
}

TEST(ReturnsTable, ShippedFileReadsWhole) {
  FILE* f = std::fopen(KOVEX_SOURCE_DIR "/data/annual-returns-1928-2024.csv", "rb");
  ASSERT_NE(f, nullptr);
  std::string text;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  ReturnsRead r = ParseReturns(text);
  ASSERT_FALSE(r.error) << r.error->message;
  // 1928 to 2024 is 97 years. As the parser refuses gaps and repeats, the count and the two end
  // years settle all those between.
  ASSERT_EQ(r.table.years.size(), 97u);
  EXPECT_EQ(r.table.years.front().year, 1928);
  EXPECT_EQ(r.table.years.back().year, 2024);
}

// Columns count bytes from 1: the header has 67, so in the ",extra" case the comma is byte 68 and
// the surplus name starts at 69.
TEST(ReturnsTable, NamesTheLineAndColumnOfTheFirstProblem) {
  struct Case {
    std::string text;
    int line, column;
    std::string says;
  } cases[] = {
      {"", 1, 1, "empty"},
      {"year,stocks,bonds,treasury_bills,treasury_notes,inflation\n", 1, 13, "corporate_bonds"},
      {"year,stocks,corporate_bonds\n", 1, 28, "treasury_bills"},
      {kHeader.substr(0, kHeader.size() - 1) + ",extra\n1928,1,2,3,4,5\n", 1, 69, "unexpected column"},
      {kHeader, 2, 1, "no year"},
      {kHeader + "1928,43.81,3.22,3.08,0.84\n", 2, 26, "inflation"},
      {kHeader + "1928,1,2,3,4,5,6\n", 2, 16, "more values"},
      {kHeader + "19x8,1,2,3,4,5\n", 2, 1, "not a whole number"},
      {kHeader + "1928,1,2,3,4,5\n1930,1,2,3,4,5\n", 3, 1, "consecutive"},
      {kHeader + "1928,1,2,3,4,5\n1928,1,2,3,4,5\n", 3, 1, "consecutive"},
      {kHeader + "1928,1,abc,3,4,5\n", 2, 8, "corporate_bonds value \"abc\" is not a number"},
      {kHeader + "1928,1,2,,4,5\n", 2, 10, "treasury_bills"},
      {kHeader + "1928,1,2,3, 4,5\n", 2, 12, "not a number"},
      {kHeader + "1928,1e2,2,3,4,5\n", 2, 6, "not a number"},
      {kHeader + "1928,nan,2,3,4,5\n", 2, 6, "not a number"},
      {kHeader + "1928,1.,2,3,4,5\n", 2, 6, "not a number"},
      {kHeader + "1928,-100,2,3,4,5\n", 2, 6, "outside the range"},
      {kHeader + "1928,1,2,3,4,1000\n", 2, 14, "outside the range"},
      {kHeader + "1928,1,2,3,4,5\r\n1929,1,2,3,4,x\r\n", 3, 14, "inflation value \"x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ReturnsRead r = ParseReturns(c.text);
    // Stops the test here when no error came back, as the lines below read through `r.error`.
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->line, c.line);
    EXPECT_EQ(r.error->column, c.column);
    // Only a part of the message is compared, so the rest of its wording can change.
    EXPECT_NE(r.error->message.find(c.says), std::string::npos) << r.error->message;
    EXPECT_TRUE(r.table.years.empty());
  }
}

}  // namespace
}  // namespace kovex::odds
