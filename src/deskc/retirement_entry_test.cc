// Tests of the six retirement data entry screens.
#include "deskc/retirement_entry.h"

#include <gtest/gtest.h>

#include "deskc/deskc_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Answers that accept every screen with the figures as they stand.
const std::vector<std::string> kAges = {"", "", ""};
// Return at the income question, Return at the future age for the average, then the confirmation.
const std::vector<std::string> kIncome = {"", "", ""};
// Benefit, yearly rate and one confirmation. Three answers are enough whether or not the rate
// brings up the results screen, because only one confirmation is asked either way.
const std::vector<std::string> kSocial = {"", "", ""};
const std::vector<std::string> kOther = {"", "", ""};
// Four questions and the confirmation. Return at the first, the reserved amount, doesn't keep the
// figure: it sets it to all the current cash and investments, here 20,000.
const std::vector<std::string> kCash = {"", "", "", "", ""};
// H(9), H(10), H(11) and the confirmation.
const std::vector<std::string> kPension = {"", "", "", ""};

// One scripted session: Run queues the typed answers on dev, drives the real entry screens through
// con, and leaves the results in s and the printed text in dev. The device is declared before the
// console because members are built in that order and con is bound to dev. Mode flag 4 gives the
// regular mode headings.
struct Entry {
  TestDevice dev;
  Console con{dev};
  ControlRecord ctl;
  RetirementState s;

  Entry() {
    ctl.mode_flag() = 4;
    s.fig = WorkedExampleFigures();
    s.fig.yield_rate = 10;
    s.fig.inflation = 5;
    s.fig.tax_bracket = 25;
    // Cash 12,000 and investments 8,000 together make the 20,000 that the reserved cash screen
    // shows and that Return takes.
    s.fig.total_cash_assets = 12000;
    s.fig.total_investment_assets = 8000;
    s.fig.vested_pension_interest = 30000;
    s.fig.retirement_account_assets = 20000;
  }
  void Run(std::initializer_list<std::vector<std::string>> screens) {
    // The nested lists only help the reader. The device gets one flat queue, so an answer too many
    // or too few on one screen shifts the answers of every screen after it.
    for (const auto& answers : screens)
      for (const std::string& a : answers) dev.Answer(a);
    RunRetirementEntry(con, ctl, s);
    // A leftover answer means that some prompt the test counted on was not asked, even if the
    // figures came out right.
    EXPECT_EQ(dev.answers_left(), 0u);
  }
  std::string Screen() const { return dev.screen(); }
};

// The screens multiply by 1.05 for each year of inflation. From 45 to 65 is 20 years, a factor of
// about 2.653, which gives 7,960. With a future age of 85 the need grows 10 years more, to age 75
// halfway between 65 and 85: 7,960 x 1.6289 is 12,966.
TEST(RetirementEntry, AverageCaseProjections) {
  Entry e;
  e.Run({kAges, {"", "85", ""}, kSocial, kOther, kCash, kPension});
  std::string screen = e.Screen();
  EXPECT_TRUE(Contains(screen, "NOTE: Based on Retirement age ( 65) and Inflation Rate of  5.00%  the Projected\n"
                               "      Required Income at Retirement in  20 years will be $  7,960 per month.\n"));
  EXPECT_TRUE(Contains(screen, "     To ByPass - Just Return, To Use - Must be MORE THAN  65:... 85\n"
                               "\n"
                               "      New Adjusted Monthly Required Income at Retirement will be $ 12,966\n"
                               "------------------------------------------------------------------------------\n"
                               "CORRECT=PRESS RETURN - REEDIT TYPE 1 AND PRESS RETURN  \n"));
  EXPECT_EQ(e.s.fig.average_to_age, 85.0f);
  EXPECT_EQ(e.s.fig.retirement_age_entered, 65.0f);
  EXPECT_EQ(e.s.fig.years_to_go, 20.0f);
  // The benefits grow to the retirement age: 1000 at 3% for 20 years.
  EXPECT_TRUE(Contains(screen, "   Adjusted Monthly Social Security Benefits at Retirement:... $  1806\n"));
}

// The 1 is typed at the confirmation, so three more answers follow for the second pass. Return at
// the future age there means no average and sets 0; it doesn't keep the 85 from the first pass.
TEST(RetirementEntry, ReeditOnScreenTwoClearsTheFutureAge) {
  Entry e;
  e.Run({kAges, {"", "85", "1", "", "", ""}, kSocial, kOther, kCash, kPension});
  EXPECT_EQ(e.s.fig.average_to_age, 0.0f);
  // The future age equal to the retirement age is accepted: the same need.
  Entry f;
  f.Run({kAges, {"", "65", ""}, kSocial, kOther, kCash, kPension});
  EXPECT_EQ(f.s.fig.average_to_age, 65.0f);
  // Halfway between 65 and 65 adds no years, so the amount stays at 7,960.
  EXPECT_TRUE(Contains(f.Screen(), "      New Adjusted Monthly Required Income at Retirement will be $  7,960\n"));
}

// After 50 is refused, the first extra Return leaves the notice, the next answers the future age
// again and the last confirms. The income question is not asked a second time, which is why five
// answers are enough.
TEST(RetirementEntry, FutureAgeBelowRetirementAgeGivesTheAverageNote) {
  Entry e;
  e.Run({kAges, {"", "50", "", "", ""}, kSocial, kOther, kCash, kPension});
  std::string screen = e.Screen();
  EXPECT_TRUE(Contains(screen, "   NOTE: Age for Average MUST be MORE THAN Current Retirement Age.\n\n\n"
                               "------------------------------------------------------------------------------\n"
                               "Press Return To Continue & Reenter Data:......   \n"));
  // The NOTE lines come again with the same figures, and the prompt anew.
  size_t note = screen.find("Age for Average MUST");
  // The search starts at the notice, since the same line was already printed once before it and a
  // plain search would find that one.
  EXPECT_NE(screen.find("will be $  7,960 per month.", note), std::string::npos);
  EXPECT_NE(screen.find("MORE THAN  65:... \n", note), std::string::npos);
  EXPECT_EQ(e.s.fig.average_to_age, 0.0f);
}

// Equal ages are refused as well, not just a higher current age. The third answer leaves the
// notice, with no confirmation asked on the failed pass. Then both ages are asked again: 45 is
// typed, Return keeps 65, and the last Return confirms.
TEST(RetirementEntry, CurrentAgeNotBelowRetirementAgeGivesTheAgeNote) {
  Entry e;
  e.Run({{"65", "65", "", "45", "", ""}, kIncome, kSocial, kOther, kCash, kPension});
  std::string screen = e.Screen();
  EXPECT_TRUE(Contains(screen, "     Input New Data or Press Return for Same:.......  65\n"
                               "\n\n"
                               "*** NOTE: Your Current Age must be LESS THAN the Desired Retirement Age.\n\n\n"
                               "------------------------------------------------------------------------------\n"
                               "Press Return To Continue & Reenter Data:......   \n"));
  // Screen 1 again, showing the ages as they now stand.
  EXPECT_TRUE(Contains(screen, "H(1) Your Current Age is:...........................  65 \n"));
  EXPECT_EQ(e.s.fig.current_age, 45.0f);
  EXPECT_EQ(e.s.fig.retirement_age, 65.0f);
}

// Return keeps a figure, so 1 is the answer that clears it. With the age at 0 the projection runs
// the full 65 - 0 = 65 years.
TEST(RetirementEntry, AnswerOneAtCurrentAgeSetsZero) {
  Entry e;
  e.Run({{"1", "", ""}, kIncome, kSocial, kOther, kCash, kPension});
  EXPECT_EQ(e.s.fig.current_age, 0.0f);
  // The answer is stored as typed, apart from the figure it led to, and goes into its own field of
  // KVX6.DAT.
  EXPECT_EQ(e.s.file.current_age_answer, 1.0f);
  EXPECT_TRUE(Contains(e.Screen(), "Required Income at Retirement in  65 years"));
}

// First pass: 50, then 0.5 and a 1 to reedit. The second pass accepts everything, so the 50 must
// survive it, leaving 65 - 50 = 15 years to go.
TEST(RetirementEntry, RepeatedScreenShowsTheNewValues) {
  Entry e;
  e.Run({{"50", "0.5", "1", "", "", ""}, kIncome, kSocial, kOther, kCash, kPension});
  EXPECT_EQ(e.s.fig.current_age, 50.0f);
  EXPECT_EQ(e.s.fig.retirement_age, 65.0f);  // 0.5 kept it
  EXPECT_EQ(e.s.file.current_age_answer, 0.0f);  // the answer last typed
  EXPECT_TRUE(Contains(e.Screen(), "H(1) Your Current Age is:...........................  50 \n"));
  EXPECT_EQ(e.s.fig.years_to_go, 15.0f);
}

TEST(RetirementEntry, BenefitScreens) {
  Entry e;
  // Social security 1200 at 1 (rate 0: no result screen); other benefits
  // 800 at 4%.
  e.s.fig.social_security_adjusted = 999;
  // A 1 typed as the rate means 0 percent, not 1 percent. The 4 is a real rate and brings up the
  // results screen: 800 x 1.04 to the power 20 is about 1,753.
  e.Run({kAges, kIncome, {"1200", "1", ""}, {"800", "4", ""}, kCash, kPension});
  std::string screen = e.Screen();
  EXPECT_FALSE(Contains(screen, "Results of Computations on Social Security Benefit Increase:"));
  EXPECT_EQ(e.s.fig.social_security_rate, 0.0f);
  EXPECT_EQ(e.s.fig.social_security_adjusted, 999.0f);  // kept until the computation
  EXPECT_TRUE(Contains(screen, "                  AVERAGE ........ $  753  +  $  376   = $ 1129\n"));
  EXPECT_TRUE(Contains(screen, "H(4)  CURRENT Est Monthly Social Security Benefits:... $ 1000\n"
                               "      Input New Data or Press Return for Same:........    1200\n"
                               "\n"
                               "      NOTE: Table Amounts of Monthly Benefits are Approximate Amounts in\n"));
  EXPECT_TRUE(Contains(screen, "            percentage per year until retirement, enter that percentage.\n"
                               "      CURRENT Expected Yearly Rate of Increase for Benefits:.. %  3.00\n"
                               "      Input New Rate or Press Return for Same:................ %  1\n"
                               "------------------------------------------------------------------------------\n"));
  // The 62 dashes match the length of the results heading above them, so a change to that heading
  // needs a new count here.
  EXPECT_TRUE(Contains(screen, "KOVEX - RETIREMENT PLANNING - REGULAR MODE\n"
                               "------------------------------------------------------------------------------\n"
                               "Results of Computations on Other Retirement Benefits Increase:\n" +
                                   std::string(62, '-') +
                                   "\n\n"
                                   "   Based on Computation of BASE RATE Amount:.................. $   800\n\n"
                                   "   Adjusted Other Monthly Fixed Benefits at Retirement:....... $  1753\n\n"
                                   "   Adjusted for Yearly Increase in Benefits of:...   4.00%\n\n\n"
                                   "------------------------------------------------------------------------------\n"
                                   "CORRECT=PRESS RETURN - REEDIT TYPE 1 AND PRESS RETURN  \n"));
  EXPECT_EQ(e.s.fig.other_benefit, 800.0f);
  EXPECT_EQ(e.s.fig.other_benefit_rate, 4.0f);
}

TEST(RetirementEntry, ReservedAmountReturnTakesAllCurrentCash) {
  Entry e;
  // First pass: 1000 reserved; REEDIT; Return takes all 20,000.
  e.Run({kAges, kIncome, kSocial, kOther, {"1000", "", "", "", "1", "", "", "", "", ""}, kPension});
  // The second pass replaces the 1,000 with 12,000 + 8,000, so Return here is not a way to keep an
  // earlier answer.
  EXPECT_EQ(e.s.fig.reserved_cash, 20000.0f);
  std::string screen = e.Screen();
  // Printed on the second pass, where the 1,000 from the first still stands until the question is
  // answered.
  EXPECT_TRUE(Contains(screen, "CURRENT Cash & Investments noted in Assets (Module#3)\n"
                               "           (In addition to IRA/Keogh, Pension & Annuities):.... $   20000\n"
                               "      Amount Reserved for Retirement Fund:..................... $    1000\n"));
  EXPECT_TRUE(Contains(screen, std::string(78, '.') +
                                   "\nCURRENT Amount of IRA/Keogh & Annuities in Assets (Module#3):.. $   20000\n"));

  // The two other special answers at this question: 1 reserves nothing, and 0.5 keeps the figure
  // that stood before, here the 50,000 of the worked example, even though it exceeds the current
  // cash.
  Entry g;
  g.Run({kAges, kIncome, kSocial, kOther, {"1", "", "", "", ""}, kPension});
  EXPECT_EQ(g.s.fig.reserved_cash, 0.0f);
  Entry h;
  h.Run({kAges, kIncome, kSocial, kOther, {"0.5", "", "", "", ""}, kPension});
  EXPECT_EQ(h.s.fig.reserved_cash, 50000.0f);
}

// Screen 6 takes the additions, the rate, the sale of assets and the confirmation, in that order.
TEST(RetirementEntry, PensionAndSaleOfAssets) {
  Entry e;
  e.Run({kAges, kIncome, kSocial, kOther, kCash, {"3000", "6", "150000", ""}});
  EXPECT_EQ(e.s.fig.pension_additions, 3000.0f);
  EXPECT_EQ(e.s.fig.pension_rate, 6.0f);
  EXPECT_EQ(e.s.fig.sale_of_assets, 150000.0f);
  // The sale amount is held twice, as the figure and as the answer, because the shared files have
  // a separate field for each.
  EXPECT_EQ(e.s.sale_of_assets_answer, 150000.0f);
  // The old value, 0, is printed before the new one is typed, so these lines show the figures as
  // they stood on entering the screen.
  EXPECT_TRUE(Contains(e.Screen(), "CURRENT Balance of Pension Accounts Noted in Assets (Module#3): $   30000\n\n"
                                   "H(9)  Yearly Additions Expected for Pension Accounts:.......... $       0\n"));
  EXPECT_TRUE(Contains(e.Screen(), "H(11) Sale of Assets at Retirement (Home,Business, etc):....... $       0\n"
                                   "      Input New Data or Press Return for Same:................. $ 150000\n\n"
                                   "------------------------------------------------------------------------------\n"));
}

}  // namespace
}  // namespace kovex
