/*
 * Runs the entry pages against a scripted device and checks both the exact screen text and the
 * amounts left in the items. Each test queues one answer for every item on the page and a last one
 * for the confirmation, in the order the page asks for them. Entry bundles the device, console,
 * control record and items, so a test can set amounts, call IncomeEntryPage once or twice and then
 * compare. The cases cover the plain amount rule, the special handling of zero investment income,
 * and the computed social security offer on page 6.
 */
#include "deska/income_statement_entry.h"

#include <gtest/gtest.h>

#include "testing/test_device.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Fixture for one scripted session. The default mode 4 gives the regular title and 0 the
// demonstration title. The items start at zero, so a test sets only the amounts it needs.
struct Entry {
  explicit Entry(std::vector<std::string> answers, float mode = 4) : dev(std::move(answers)), con(dev) {
    ctl.mode_flag() = mode;
  }
  // Must stay declared before con: members are initialised in declaration order, and con is
  // constructed from dev.
  TestDevice dev;
  Console con;
  ControlRecord ctl;
  IncomeExpense items;
};

// The 78 dashes that frame the title line and stand above the confirmation prompt.
const std::string kRule(78, '-');

// The five answers are Return for B(1), 1 for B(2), Return for B(3), 5000 for B(4) and Return to
// confirm. The screen text includes the typed answers, which is why 1 and 5000 follow their
// prompts.
TEST(IncomeEntry, FirstPageReadsAsItsScript) {
  Entry e({"", "1", "", "5000", ""});
  e.items.B(1) = 60000;
  e.items.B(2) = 32000;
  e.items.B(4) = 9000;
  EXPECT_FALSE(IncomeEntryPage(e.con, e.ctl, e.items, 1));
  const std::string same = "     New Amount or Press Return for Same:... $  ";
  EXPECT_EQ(e.dev.screen(),
            "\f" + kRule + "\nKOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE\n" + kRule +
                "\nINCOME ITEMS (PER YEAR)           NOTE: To Change Amount to Zero (0) - Type 1\n" +
                std::string(23, '-') + "\n\n" +
                "B(1) Your Current Yearly Salary:............ $  60000\n" + same + "\n\n" +
                "B(2) Spouses Current Yearly Salary:......... $  32000\n" + same + "1\n\n" +
                "B(3) Current Yearly Investment Income:...... $      0\n" + same + "\n\n" +
                "B(4) Current Yearly Other Income:........... $   9000\n"
                "     (Rents, Royalties, Retirement, Social Sec)\n" + same + "5000\n\n\n" + kRule +
                "\nCORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   \n");
  EXPECT_EQ(e.items.B(1), 60000);
  EXPECT_EQ(e.items.B(2), 0);
  // B(3) was never set, so it starts as a true 0. Passing the page with Return is enough to turn
  // it into the small held value.
  EXPECT_EQ(e.items.B(3), kZeroInvestmentIncome);
  EXPECT_EQ(e.items.B(4), 5000);
}

TEST(IncomeEntry, ExpensePagesReadAsTheirScripts) {
  // Pages 2 to 5 on the sample figures: heading, underline, the page's items
  // in order with their current amounts, the dashed rule and the prompt.
  struct Item {
    const char* label;
    // The amount as the seven-place picture prints it, right-aligned after the dollar sign: 7840
    // gets three leading spaces.
    const char* shown;
  };
  struct Page {
    int page;
    const char* heading;
    size_t underline;
    // Its length also decides how many answers are queued: page 3 has three items, the other pages
    // here four.
    std::vector<Item> items;
  };
  const char* household = "HOUSEHOLD EXPENSES (PER YEAR)     NOTE: To Change Amount to Zero (0) - Type 1";
  const char* other = "OTHER EXPENSES (PER YEAR)         NOTE: To Change Amount to Zero (0) - Type 1";
  const Page pages[] = {
      {2, household, 29,
       {{"C(1) Current Food Expense:.................. ", "$   7840"},
        {"C(2) Current Housing Payment:............... ", "$  19000"},
        {"C(3) Current Real Estate Taxes:............. ", "$   3960"},
        {"C(4) Current Electric/Gas/Oil Expenses:..... ", "$   1000"}}},
      {3, household, 29,
       {{"C(5) Current Telephone Expenses:............ ", "$    600"},
        {"C(6) Current Housing Repairs:............... ", "$   1000"},
        {"C(7) Current Other Housing Expenses:........ ", "$   1000"}}},
      {4, "TRANSPORTATION EXPENSES (YEARLY)  NOTE: To Change Amount to Zero (0) - Type 1", 32,
       {{"C(8) Current Auto Loan Payments:............ ", "$   6000"},
        {"C(9) Current Gasoline/Oil Expenses:......... ", "$   3000"},
        {"C(10) Current Repair Expenses:.............. ", "$    500"},
        {"C(11) Current Other Transportation Expenses: ", "$   2000"}}},
      {5, other, 25,
       {{"C(12) Current Clothing/Personal Care:....... ", "$   6000"},
        {"C(13) Current Medical Care Expenses:........ ", "$   3000"},
        {"C(14) Current Entertainment Expenses:....... ", "$   5000"},
        {"C(15) Current Savings/Investment:........... ", "$   8000"}}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.page);
    // One Return for each item plus one for the confirmation, so page 3 gets four empty answers
    // and the others five.
    Entry e(std::vector<std::string>(p.items.size() + 1, ""));
    IncomeTotals totals;
    // The 0 passed here only makes the samples load. The control record still holds mode 4, so the
    // expected title says REGULAR MODE.
    LoadSampleIncomeFigures(0, e.items, totals);
    EXPECT_FALSE(IncomeEntryPage(e.con, e.ctl, e.items, p.page));
    std::string want = "\f" + kRule + "\nKOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE\n" + kRule + "\n" + p.heading +
                       "\n" + std::string(p.underline, '-') + "\n\n";
    for (const Item& i : p.items)
      want += std::string(i.label) + i.shown + "\n     New Amount or Press Return for Same:... $  \n\n";
    want += kRule + "\nCORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   \n";
    EXPECT_EQ(e.dev.screen(), want);
  }
}

// The first five answers serve the first showing and the last five the second. In the first, 1
// zeroes C(1), 0.5 and -200 leave C(2) and C(3) alone, Return keeps C(4), and the confirmation 1
// asks for the page again. In the second nothing changes, and the 2 at the confirmation does not
// count as a reedit.
TEST(IncomeEntry, ReeditShowsThePageAgainWithTheNewValues) {
  Entry e({"1", "0.5", "-200", "", "1", "", "", "", "", "2"});
  e.items.C(1) = 7840;
  e.items.C(2) = 19000;
  e.items.C(3) = 3960;
  e.items.C(4) = 1000;
  EXPECT_TRUE(IncomeEntryPage(e.con, e.ctl, e.items, 2));
  EXPECT_EQ(e.items.C(1), 0);
  EXPECT_EQ(e.items.C(2), 19000);
  EXPECT_EQ(e.items.C(3), 3960);
  EXPECT_EQ(e.items.C(4), 1000);
  EXPECT_FALSE(IncomeEntryPage(e.con, e.ctl, e.items, 2));
  // Index 1 is the second showing, which has to print the zero stored during the first.
  EXPECT_NE(e.dev.Screens().at(1).find("C(1) Current Food Expense:.................. $      0\n"),
            std::string::npos);
}

// Covers both ways to the small value: already held and kept with Return, or a real amount of
// 12000 zeroed by typing 1. The page shows the held value as a plain 0.
TEST(IncomeEntry, InvestmentIncomeHeldAsOneTenMillionthShowsAsZero) {
  Entry e({"", "", "", "", ""});
  e.items.B(3) = kZeroInvestmentIncome;
  IncomeEntryPage(e.con, e.ctl, e.items, 1);
  EXPECT_NE(e.dev.screen().find("Investment Income:...... $      0\n"), std::string::npos);
  EXPECT_EQ(e.items.B(3), kZeroInvestmentIncome);
  // Typed as 1 it becomes 0 and is then held as the small value again.
  Entry z({"", "", "1", "", ""});
  z.items.B(3) = 12000;
  IncomeEntryPage(z.con, z.ctl, z.items, 1);
  EXPECT_EQ(z.items.B(3), kZeroInvestmentIncome);
}

// Return means different things on this page: C(16) changes from 3600 to the computed tax, while
// C(17) keeps its 26000.
TEST(IncomeEntry, PageSixOffersTheComputedSocialSecurity) {
  Entry e({"", "", "", ""});
  e.items.B(1) = 60000;
  e.items.B(2) = 32000;
  e.items.C(16) = 3600;
  e.items.C(17) = 26000;
  EXPECT_FALSE(IncomeEntryPage(e.con, e.ctl, e.items, 6));
  // 60000 gives 4085.1 + 95.7 and 32000 gives 2448, together 6628.8. The screen rounds this to
  // 6629, but the item keeps the fraction.
  EXPECT_FLOAT_EQ(e.items.C(16), 6628.8f);
  EXPECT_NE(e.dev.screen().find("OTHER EXPENSES (PER YEAR)         NOTE: To Change Amount to Zero (0) - Type 1\n" +
                                std::string(25, '-') + "\n\n"
                                "C(16) Current Social Security Taxes:.................. $   3600\n"
                                "      Social Security Taxes Are Computed as:.......... $   6629\n"
                                "      New Amount or Press Return for Computed Amount:. $  \n\n"
                                "C(17) Current Income Taxes:........................... $  26000\n"
                                "      New Amount or Press Return for Same Amount:..... $  \n\n"),
            std::string::npos);
  EXPECT_EQ(e.items.C(17), 26000);
}

// Only the first answer varies; the three Returns serve C(17), C(18) and the confirmation. The
// value 3600 in the result column marks answers that leave the stored amount alone.
TEST(IncomeEntry, SocialSecurityAnswers) {
  struct Case {
    const char* answer;
    float result;
  } cases[] = {{"", 6628.8f}, {"1", 0}, {"0.5", 3600}, {"-5", 3600}, {"4000", 4000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // A new session for each case, so every answer meets the same stored 3600 and not the result
    // of the case before.
    Entry e({c.answer, "", "", ""});
    e.items.B(1) = 60000;
    e.items.B(2) = 32000;
    e.items.C(16) = 3600;
    IncomeEntryPage(e.con, e.ctl, e.items, 6);
    EXPECT_FLOAT_EQ(e.items.C(16), c.result);
  }
}

// The first showing stores 9 in C(16) and asks for a reedit. The second then offers 7.65 % of the
// new salary, 20000 x 0.0765 = 1530, and Return takes that in place of the 9.
TEST(IncomeEntry, PageSixRecomputesOnEachShowing) {
  // The salaries change between showings (as after re-editing page 1).
  Entry e({"9", "", "", "1", "", "", "", ""});
  e.items.B(1) = 10000;  // 765
  IncomeEntryPage(e.con, e.ctl, e.items, 6);
  e.items.B(1) = 20000;  // 1530
  EXPECT_FALSE(IncomeEntryPage(e.con, e.ctl, e.items, 6));
  EXPECT_NE(e.dev.Screens().at(1).find("Computed as:.......... $   1530\n"), std::string::npos);
  EXPECT_EQ(e.items.C(16), 1530);
}

// Mode 0 changes only the title wording checked here; the page still takes its four items and the
// confirmation.
TEST(IncomeEntry, DemonstrationTitle) {
  Entry e({"", "", "", "", ""}, 0);
  IncomeEntryPage(e.con, e.ctl, e.items, 4);
  EXPECT_NE(e.dev.screen().find("KOVEX - INCOME/EXPENSE STATEMENT - DEMONSTRATION MODE\n" + kRule +
                                "\nTRANSPORTATION EXPENSES (YEARLY)  NOTE: To Change Amount to Zero (0) - Type 1\n" +
                                std::string(32, '-') + "\n\nC(8) Current Auto Loan Payments:"),
            std::string::npos);
}

}  // namespace
}  // namespace kovex
