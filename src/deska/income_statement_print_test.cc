/*
 * Prints the statement to a TestDevice and compares the captured lines with the expected text.
 * Print is the path the tests share: it works out the shown totals first and prints afterwards,
 * since the page takes its totals as they are handed over. The sample figures serve for the layout
 * and the rounding of the shares, and small hand-made figures for a zero income and a shortage.
 * Lines are picked by index where their place on the page matters and by label elsewhere.
 */
#include "deska/income_statement_print.h"

#include <gtest/gtest.h>

#include "testing/test_device.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Keeps the totals beside the lines because Print works on its own copy, and a test can see the
// recomputed values only through this result.
struct Printed {
  std::vector<std::string> lines;
  IncomeTotals totals;
};

// The page as the module prints it: after a summary, which has worked out
// the totals shown beside the items.
Printed Print(const IncomeExpense& items, IncomeTotals totals) {
  // The totals come in by value, so the caller's stay as they were and can be compared with the
  // returned ones, or passed in again for a second page.
  TestDevice dev;
  Console con(dev);
  // Must come before the printing, or the page would show the totals the caller passed in.
  ComputeShownIncomeTotals(items, totals);
  PrintIncomeStatement(con.printer(), items, totals);
  return {dev.printed(), totals};
}

IncomeExpense Samples(IncomeTotals& totals) {
  IncomeExpense items;
  LoadSampleIncomeFigures(0, items, totals);
  return items;
}

// The printed line that starts with `label` (after its leading blanks).
std::string LineOf(const std::vector<std::string>& lines, const std::string& label) {
  // Blank lines are passed over, and the label must match from the first character that is not a
  // blank. "Total Housing:" therefore finds its total line and not the heading "Housing Expenses".
  // The first match wins.
  for (const std::string& l : lines)
    if (l.find_first_not_of(' ') != std::string::npos && l.compare(l.find_first_not_of(' '), label.size(), label) == 0)
      return l;
  // A text that no expected line equals, so the comparison fails and names the label that was not
  // found.
  return "<missing " + label + ">";
}

TEST(IncomeStatement, SampleFiguresLineByLine) {
  IncomeTotals totals;
  IncomeExpense items = Samples(totals);
  Printed p = Print(items, totals);
  // 57 lines of text and rules and nine empty ones. The test stops here on a wrong count, as the
  // indexes below would otherwise read the wrong lines or run past the end.
  ASSERT_EQ(p.lines.size(), 66u);
  // The gaps before the share at column 58: five blanks after the ten-place income picture, six
  // after the seven-place expense picture.
  const std::string sp5(5, ' '), sp6(6, ' ');
  EXPECT_EQ(p.lines[0], "           -------------------------------------------------------");
  EXPECT_EQ(p.lines[1], "                    PERSONAL INCOME AND EXPENSE STATEMENT");
  // 60,000 x 100 / 113,000 = 53.097, rounded to one decimal by the picture.
  EXPECT_EQ(p.lines[5], std::string(13, ' ') + "Your Yearly Salary Income:.. $   60,000" + sp5 + " 53.1%");
  EXPECT_EQ(p.lines[6], "");
  EXPECT_EQ(p.lines[11], std::string(13, ' ') + "Total Yearly Other Income:.. $    9,000" + sp5 + "  8.0%");
  EXPECT_EQ(p.lines[12], "           ------------------------------ ----------     ------");
  EXPECT_EQ(p.lines[13], std::string(11, ' ') + "TOTAL YEARLY INCOME:.......... $  113,000" + sp5 + "100.0%");
  EXPECT_EQ(p.lines[18], "             Food Expense:............... $   7,840" + sp6 + "  6.9%");
  // 19,000 + 3,960 + 1,000 + 600 + 1,000 + 1,000 = 26,560, and 26,560 / 113,000 = 23.504%.
  EXPECT_EQ(LineOf(p.lines, "Total Housing:"), "                  Total Housing:......... $  26,560" + sp6 + " 23.5%");
  EXPECT_EQ(LineOf(p.lines, "Total Transportation:"),
            "                  Total Transportation:.. $  11,500" + sp6 + " 10.2%");
  EXPECT_EQ(LineOf(p.lines, "TOTAL EXPENSES:"), "           TOTAL EXPENSES:............... $ 101,000" + sp6 + " 89.4%");
  // 113,000 - 101,000 = 12,000. Its 10.6% and the 89.4% of the expenses make up 100.0%.
  EXPECT_EQ(LineOf(p.lines, "UNDISTRIBUTED/-SHORTAGE:"),
            "           UNDISTRIBUTED/-SHORTAGE:...... $  12,000" + sp6 + " 10.6%");
  // The closing line repeats the income, and its 100.0% is fixed text rather than a worked-out
  // share.
  EXPECT_EQ(p.lines[54], std::string(42, ' ') + "$ 113,000" + sp6 + "100.0%");
  EXPECT_EQ(p.lines[56], p.lines[0]);
  for (size_t i = 57; i < 66; ++i) EXPECT_EQ(p.lines[i], "");
  // This label has blanks where others have "$ ", and the amount still has to end in the same
  // column.
  EXPECT_EQ(LineOf(p.lines, "Real Estate Taxes:"), "             Real Estate Taxes:..........     3,960" + sp6 + "  3.5%");
}

// Catches what the line-by-line test leaves out, such as a line too many, two lines swapped or a
// changed heading.
TEST(IncomeStatement, SampleFiguresWholePage) {
  // Every printed line of the sample statement, the nine empty lines that
  // end the page included.
  IncomeTotals totals;
  IncomeExpense items = Samples(totals);
  const std::vector<std::string> want = {
      "           -------------------------------------------------------",
      "                    PERSONAL INCOME AND EXPENSE STATEMENT",
      "                    -------------------------------------",
      "           INCOME ITEMS                     Amount     % of Income",
      "           ------------                   ----------   -----------",
      "             Your Yearly Salary Income:.. $   60,000      53.1%",
      "",
      "             Spouse's Yearly Salary:..... $   32,000      28.3%",
      "",
      "             Yearly Investment Income:... $   12,000      10.6%",
      "",
      "             Total Yearly Other Income:.. $    9,000       8.0%",
      "           ------------------------------ ----------     ------",
      "           TOTAL YEARLY INCOME:.......... $  113,000     100.0%",
      "                                          ==========     ======",
      "           -------------------------------------------------------",
      "           EXPENSE ITEMS                    Amount     % of Income",
      "           -------------                  ---------    -----------",
      "             Food Expense:............... $   7,840        6.9%",
      "           .......................................................",
      "           Housing Expenses",
      "           ----------------",
      "             Housing Payment:............ $  19,000       16.8%",
      "             Real Estate Taxes:..........     3,960        3.5%",
      "             Electric/Gas/Oil:...........     1,000        0.9%",
      "             Telephone:..................       600        0.5%",
      "             Repairs & Maintenance:......     1,000        0.9%",
      "             Other Housing:..............     1,000        0.9%",
      "                                          ---------      ------",
      "                  Total Housing:......... $  26,560       23.5%",
      "           .......................................................",
      "           Transportation Expenses",
      "           -----------------------",
      "             Motor Vehicle Payment:...... $   6,000        5.3%",
      "             Gasoline/Oil:...............     3,000        2.7%",
      "             Repair/Maintenance:.........       500        0.4%",
      "             Other Transportation:.......     2,000        1.8%",
      "                                          ---------      ------",
      "                  Total Transportation:.. $  11,500       10.2%",
      "           .......................................................",
      "           Other Expenses",
      "           --------------",
      "             Clothing/Personal:.......... $   6,000        5.3%",
      "             Medical Care:............... $   3,000        2.7%",
      "             Entertainment/Gifts:........ $   5,000        4.4%",
      "             Savings/Investments:........ $   8,000        7.1%",
      "             Social Security Tax:........ $   3,600        3.2%",
      "             Income Taxes:............... $  26,000       23.0%",
      "             Miscellaneous Expenses:..... $   3,500        3.1%",
      "           -------------------------------------------------------",
      "           TOTAL EXPENSES:............... $ 101,000       89.4%",
      "                                          =========      ======",
      "           UNDISTRIBUTED/-SHORTAGE:...... $  12,000       10.6%",
      "                                          ---------      ------",
      "                                          $ 113,000      100.0%",
      "                                          =========      ======",
      "           -------------------------------------------------------",
      "", "", "", "", "", "", "", "", "",
  };
  // Compares the whole list at once, so the number and order of the lines count as well as their
  // text.
  EXPECT_EQ(Print(items, totals).lines, want);
}

TEST(IncomeStatement, ZeroIncomePrintsZeroShares) {
  IncomeExpense items;
  IncomeTotals totals;
  Printed p = Print(items, totals);
  ASSERT_EQ(p.lines.size(), 66u);
  // The share is 0 x 100 / 0.000001 = 0, where a division by the income itself would be 0 / 0.
  EXPECT_EQ(p.lines[18], "             Food Expense:............... $       0" + std::string(6, ' ') + "  0.0%");
  EXPECT_EQ(LineOf(p.lines, "UNDISTRIBUTED/-SHORTAGE:"),
            "           UNDISTRIBUTED/-SHORTAGE:...... $       0" + std::string(6, ' ') + "  0.0%");
  // One non-zero expense against a zero income does not stop the page: the
  // share is far too wide for its picture and printed behind a "%".
  items.C(1) = 5;
  // The share is now 5 x 100 / 0.000001, or 500,000,000%. Only the line count and the "%" are
  // checked, not how the wide number is laid out.
  p = Print(items, totals);
  EXPECT_EQ(p.lines.size(), 66u);
  EXPECT_NE(p.lines[18].find("%"), std::string::npos);
}

TEST(IncomeStatement, ShortagePrintsNegativeInBothColumns) {
  IncomeExpense items;
  items.B(1) = 10000;
  IncomeTotals totals;
  // The expense total is set by hand while every expense item stays 0. The -2,000 below thus
  // relies on ComputeShownIncomeTotals keeping this total and working out only the income, 10,000,
  // from B(1).
  totals.total_yearly_expenses = 12000;
  Printed p = Print(items, totals);
  // 10,000 - 12,000 = -2,000, and -2,000 x 100 / 10,000 = -20.0%. The minus sign has to fit inside
  // both pictures without moving the columns.
  EXPECT_EQ(LineOf(p.lines, "UNDISTRIBUTED/-SHORTAGE:"),
            "           UNDISTRIBUTED/-SHORTAGE:...... $  -2,000" + std::string(6, ' ') + "-20.0%");
}

TEST(IncomeStatement, ChangesNoFigureButTheTotalsItRecomputes) {
  IncomeTotals totals;
  IncomeExpense items = Samples(totals);
  // Brings the totals fully up to date first, so that working them out again inside Print should
  // give the same values.
  ComputeIncomeTotals(items, totals);
  IncomeExpense before = items;
  Printed p = Print(items, totals);
  EXPECT_EQ(items.b, before.b);
  EXPECT_EQ(p.totals.total_yearly_income, totals.total_yearly_income);
  EXPECT_EQ(p.totals.total_yearly_expenses, totals.total_yearly_expenses);
  // This total is not on the page, but it travels in the same struct and must come through the
  // recomputation unchanged.
  EXPECT_EQ(p.totals.emergency_fund_guideline, totals.emergency_fund_guideline);
}

}  // namespace
}  // namespace kovex
