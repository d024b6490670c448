// The printed personal balance sheet: its lines, columns and totals.
#include "deska/balance_sheet_print.h"

#include <gtest/gtest.h>

#include <set>

#include "common/console.h"
#include "testing/test_device.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Prints a balance sheet into a test device and compares the printed lines, by position, with
// literal text. Most tests go through PrintSamples, which loads the samples, computes the totals
// and then prints, in that order because the page takes the totals as given. The date stored with
// the samples is dropped, so the date on the page is the one passed in. The last test builds its
// own sheet to reach an empty date and a negative net worth.
std::vector<std::string> PrintSamples(std::string date = "10/15/90") {
  BalanceSheet s;
  std::string ignored;
  LoadBalanceSheetSamples(0, s, ignored);
  BalanceSheetTotals t;
  ComputeBalanceSheetTotals(s, t);
  TestDevice dev;
  Console con(dev);
  PrintPersonalBalanceSheet(con.printer(), s, t, date);
  EXPECT_EQ(dev.screen(), "");  // the page never touches the screen
  return dev.printed();
}

constexpr size_t kFirstBody = 9;  // rule and eight heading lines come first

TEST(PersonalBalanceSheet, PageFrame) {
  std::vector<std::string> p = PrintSamples();
  // Rule, headings, body, closing rule and ten blank lines make 66. This is an ASSERT because the
  // fixed indexes below would run past the end of a shorter page.
  ASSERT_EQ(p.size(), 1u + 8 + 46 + 1 + 10);
  EXPECT_EQ(p[0], std::string(78, '-'));
  EXPECT_EQ(p[1], "                            PERSONAL BALANCE SHEET");
  EXPECT_EQ(p[3], std::string(35, ' ') + "10/15/90");
  EXPECT_EQ(p[4], "");
  EXPECT_EQ(p[8], "-----------                               ------------------------");
  EXPECT_EQ(p[kFirstBody + 46], std::string(78, '-'));
  for (size_t i = kFirstBody + 47; i < p.size(); ++i) EXPECT_EQ(p[i], "");
}

TEST(PersonalBalanceSheet, BodyLinesAreALeftPartOf37AndARightPart) {
  std::vector<std::string> p = PrintSamples();
  // Body lines (1-based) that have no right part.
  const std::set<size_t> left_only = {7, 17, 26, 37, 38, 39, 40, 41, 42, 43};
  for (size_t n = 1; n <= 46; ++n) {
    const std::string& line = p[kFirstBody + n - 1];
    if (left_only.count(n)) {
      EXPECT_LE(line.size(), 37u) << "body line " << n << ": " << line;
    } else {
      // A right part begins with five blanks behind the 37-character left
      // part; headings end early, all other right parts fill 41 characters.
      ASSERT_GT(line.size(), 42u) << "body line " << n << ": " << line;
      // 37 characters on the left and 41 on the right give 78, the length of the rules.
      EXPECT_LE(line.size(), 78u) << "body line " << n << ": " << line;
      // substr throws when its start lies behind the end of the string, so the length check above
      // has to stop the test first.
      EXPECT_EQ(line.substr(37, 5), "     ") << "body line " << n;
    }
  }
}

TEST(PersonalBalanceSheet, SampleFiguresAndGroupTotals) {
  std::vector<std::string> p = PrintSamples();
  auto body = [&](size_t n) { return p[kFirstBody + n - 1]; };
  EXPECT_EQ(body(1), "Checking Account:......... $    3,000     Residence Mortgage:.......$  122,000");
  EXPECT_EQ(body(2), "Savings Account:..........     12,000     Other Property Mortgages:.    12,000");
  EXPECT_EQ(body(5), "Other Cash Items:.........        200     Total Mortgage/Ins Items:.$  136,000");
  EXPECT_EQ(body(7), "Total Cash Assets:........ $   59,200");
  EXPECT_EQ(body(15), "Other Investments:........          0     Total Installment Loans:..$   76,000");
  EXPECT_EQ(body(17), "Total Savings & Invest:... $  114,000");
  EXPECT_EQ(body(22), "Vested Pension/IRA/Keogh:.    311,000     Credit Card Balances:.....     3,500");
  EXPECT_EQ(body(24), "Total Insc/Pension Assets: $  323,000     Total Charge/Credit Items:$    5,000");
  EXPECT_EQ(body(26), "Fixed Assets");
  // This is what remains after the other groups on the right: 422,000 - 136,000 - 76,000 - 5,000 =
  // 205,000. It is not the other_liabilities total, which is 286,000 and still contains the loans
  // and charges.
  EXPECT_EQ(body(33), "Personal Property:........     12,000     Total Other Liabilities:..$  205,000");
  EXPECT_EQ(body(35), "Total Fixed Assets:....... $  579,000     TOTAL LIABILITIES:........$  422,000");
  EXPECT_EQ(body(43), "Total Other Assets:....... $  365,000");
  EXPECT_EQ(body(45), "TOTAL ASSETS:............. $1,440,200     NET WORTH:................$1,018,200");
  EXPECT_EQ(body(46), "-------------------------  ==========     =========-----------------==========");
}

TEST(PersonalBalanceSheet, EmptyDateAndNegativeNetWorth) {
  BalanceSheet s;
  s.e10 = 2500;
  BalanceSheetTotals t;
  ComputeBalanceSheetTotals(s, t);
  TestDevice dev;
  Console con(dev);
  PrintPersonalBalanceSheet(con.printer(), s, t, "");
  const std::vector<std::string>& p = dev.printed();
  EXPECT_EQ(p[3], std::string(35, ' '));
  EXPECT_EQ(p[kFirstBody + 44], "TOTAL ASSETS:............. $        0     NET WORTH:................$   -2,500");
}

}  // namespace
}  // namespace kovex
