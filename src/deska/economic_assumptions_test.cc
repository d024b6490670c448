// Module 4 driven through a scripted console: summary, entry pages, the
// printed page and the option loop.
#include "deska/economic_assumptions.h"

#include <gtest/gtest.h>

#include "deska/deska_fixture.h"
#include "deska/economic_assumptions_entry.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Runs the module on a scripted device: each test queues the answers in the order the prompts ask
// for them, runs from the summary or the entry pages until the program chains away, and then
// checks screens, printed lines, figures and the count of shared saves. One answer too few or too
// many shifts all the later ones, so a new prompt means changing the scripts. Figures set on the
// fixture before the run stand in for the work of the earlier modules.
const Outcome kBackToKovexm{Outcome::Kind::kChain, "KOVEXM", 0};

// Takes the last showing, because a run often passes through the summary several times and the
// final one reflects the entered values. With no such screen it returns an empty string, so the
// check fails instead of calling back() on an empty vector.
std::string SummaryOf(const TestDevice& dev) {
  std::vector<std::string> s = ScreensWith(dev, "ECONOMIC ASSUMPTIONS\n--------------------\n");
  return s.empty() ? std::string() : s.back();
}

// Regular-mode figures as module 2 and 3 leave them.
void Regular(Figures& f) {
  // With these figures the actual rate is 6000 x 100 / 100000 = 6%.
  f.b3 = 6000;
  f.assets = 100000;
  f.guideline = 9000;
}

// Checks the whole summary and the printed page against the demonstration samples. The actual rate
// is 12000 x 100 / 173200 = 6.93%, and the after-tax rate of 6.50% agrees with 10% less a 35%
// bracket.
TEST(EconomicAssumptionsModule, DemonstrationSummaryAndPrintedPage) {
  ModuleFixture m(0);
  // Option 2 prints, Return confirms, and option 3 leaves without saving.
  m.Answers({"2", "", "3"});
  EXPECT_EQ(m.Run(m.assumptions.Start()), kBackToKovexm);
  const std::string s = SummaryOf(m.dev);
  EXPECT_TRUE(Contains(s, "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE\n" + std::string(78, '-') +
                              "\nECONOMIC ASSUMPTIONS\n--------------------\n"
                              "         Investment Income before Taxes:........ $    12,000\n"
                              "         All Cash and Investment Assets:........ $   173,200\n"
                              "         ACTUAL Before Tax Rate Of Return:...........  6.93%\n"
                              "       -----------------------------------------------------\n"
                              "       F(1) ASSUMED Before Tax Rate Of Return:....... 10.00%\n"
                              "       F(2) ASSUMED Annual Inflation Rate:...........  5.00%\n"
                              "       F(3) ASSUMED Marginal Tax Bracket:............ 35.00%\n"
                              "\n"
                              "         After Tax Rate USED IN CALCULATIONS:........  6.50%\n"
                              "       -----------------------------------------------------\n"
                              "         Emergency Fund Guideline (3 Mo-Exp):... $    25,250\n"
                              "       F(4)  SPECIFIED AMOUNT:.................. $    20,000\n"
                              "\n" +
                              std::string(78, '-') + "\nOPTIONS:                1. Enter ALL Information\n"));

  const std::vector<std::string>& p = m.dev.printed();
  // 41 lines of content and the 25 empty lines after them.
  ASSERT_EQ(p.size(), 41u + 25u);
  EXPECT_EQ(p[0], "           -------------------------------------------------------");
  EXPECT_EQ(p[1], "                             ECONOMIC ASSUMPTIONS");
  EXPECT_EQ(p[7], "                   Current Investment Income:....... $ 12,000");
  EXPECT_EQ(p[8], "                   Cash and Investment Assets:.... $  173,200");
  EXPECT_EQ(p[11], "                   Actual Before Tax Rate Of Return:..  6.93%");
  EXPECT_EQ(p[16], "                   Assumed Before Tax Rate Of Return:. 10.00%");
  EXPECT_EQ(p[18], "                   Assumed Marginal Tax Bracket:...... 35.00%");
  EXPECT_EQ(p[21], "                   After Tax Rate For Calculations:...  6.50%");
  EXPECT_EQ(p[30], "                   GUIDELINE AMOUNT:..............  $ 25,250");
  EXPECT_EQ(p[31], "                   (3 Months Current Expenses)");
  EXPECT_EQ(p[33], "                   SPECIFIED AMOUNT:..............  $ 20,000");
  // The guideline of 25,250 less the specified 20,000.
  EXPECT_EQ(p[37], "           Since this is less than the usual by   $     5,250");
  EXPECT_EQ(p[38], "           Under normal guidelines, more may need to be considered");
  EXPECT_EQ(p[39], "");
  EXPECT_EQ(p[40], p[0]);
  for (size_t i = 41; i < p.size(); ++i) EXPECT_EQ(p[i], "") << i;
  // After the page, the summary is entered from its start again.
  EXPECT_EQ(ScreensWith(m.dev, "ECONOMIC ASSUMPTIONS\n----").size(), 2u);
}

// A yield of 12 is typed in demonstration mode, yet F(1) ends at 10, because the summary that
// follows the entry pages puts the samples back.
TEST(EconomicAssumptionsModule, DemonstrationSamplesReplaceTypedValues) {
  ModuleFixture m(0);
  // After option 1 come the yield, the inflation rate and a confirmation, then the bracket and a
  // confirmation, then the fund and a confirmation; 3 leaves.
  m.Answers({"1", "12", "", "", "", "", "", "", "3"});
  EXPECT_EQ(m.Run(m.assumptions.Start()), kBackToKovexm);
  // Shows that the script matched the prompts one for one.
  EXPECT_EQ(m.dev.answers_left(), 0u);
  EXPECT_EQ(m.fig.f1, 10);
  EXPECT_TRUE(Contains(SummaryOf(m.dev), "Return:....... 10.00%\n"));
  EXPECT_EQ(m.shared_saves, 0);
}

// The starting figures all differ from the defaults, so the checks prove that Return replaced them
// and did not merely leave them.
TEST(EconomicAssumptionsEntry, ReturnEverywhereGivesTheDefaultsAndAUsualFund) {
  ModuleFixture m(4);
  Regular(m.fig);
  m.fig.f1 = 9, m.fig.f2 = 4, m.fig.f3 = 30, m.fig.f4 = 1;
  m.Answers({"1", "", "", "", "", "", "", "", "2", "", "3"});
  EXPECT_EQ(m.Run(m.assumptions.Start()), kBackToKovexm);
  EXPECT_EQ(m.fig.f1, 8);
  EXPECT_EQ(m.fig.f2, 5);
  EXPECT_EQ(m.fig.f3, 25);
  // Return takes the guideline, which makes the two amounts equal and selects the usual remark on
  // the printed page.
  EXPECT_EQ(m.fig.f4, 9000);
  // A yield of 8% less a 25% bracket: 8 x 0.75 = 6.
  EXPECT_EQ(m.fig.after_tax, 6);
  const std::string s = SummaryOf(m.dev);
  EXPECT_EQ(LineWith(s, "After Tax Rate USED"), "         After Tax Rate USED IN CALCULATIONS:........  6.00%");
  EXPECT_EQ(LineWith(s, "ACTUAL"), "         ACTUAL Before Tax Rate Of Return:...........  6.00%");
  const std::vector<std::string>& p = m.dev.printed();
  ASSERT_EQ(p.size(), 41u + 25u);
  EXPECT_EQ(p[36], "");
  EXPECT_EQ(p[37], "           Under normal guidelines, this amount is considered usual.");
  // The second empty line of the short remark keeps the closing rule at index 40, as with the
  // longer remarks.
  EXPECT_EQ(p[38], "");
  EXPECT_EQ(p[39], "");
  EXPECT_EQ(p[40], "           -------------------------------------------------------");
  EXPECT_TRUE(Contains(m.dev.screen(), "KOVEX - ECONOMIC ASSUMPTIONS - REGULAR MODE\n"));
  EXPECT_EQ(m.shared_saves, 0);  // option 3 saves nothing
}

TEST(EconomicAssumptionsEntry, PagesShowTheCurrentValuesAndTheirTexts) {
  ModuleFixture m(4);
  Regular(m.fig);
  m.fig.f1 = 7.25f, m.fig.f2 = 3, m.fig.f3 = 28, m.fig.f4 = 12000;
  m.Answers({"", "", "1", "", "", "", "", "", "", "", "3"});  // page 1 redone once
  // The entry pages run while this argument is evaluated; Run then receives the returned step and
  // carries on with the summary, where the 3 is used.
  m.Run(m.assumptions.EntryPages());
  std::vector<std::string> pages = ScreensWith(m.dev, "KOVEX - ECONOMIC ASSUMPTIONS - REGULAR MODE");
  // Three pages and one repeat of the first.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_TRUE(Contains(pages[0], "\nF(1)  CURRENT Before Tax Yield Rate:......................%  7.25\n"
                                 "      NEW CURRENT RATE (Press Return for 8%, 1 for 0%)....%  \n"));
  EXPECT_TRUE(Contains(pages[0], "\nF(2)  CURRENT Annual Inflation Rate:......................%  3.00\n"));
  // The repeat shows 8.00 and not 7.25, since Return on the first showing had already stored the
  // default.
  EXPECT_TRUE(Contains(pages[1], "\nF(1)  CURRENT Before Tax Yield Rate:......................%  8.00\n"));
  EXPECT_TRUE(Contains(pages[0], "\n\n" + std::string(78, '-') +
                                     "\nCORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   1\n"));
  const std::string underscores(78, '_');
  EXPECT_TRUE(Contains(pages[2],
                       underscores + "\n  Married Filing Joint    *          Single           *    Head of Household\n"));
  EXPECT_TRUE(Contains(pages[2], "    82,150 +=..... 31%    *      49,300+=..... 31%    *    70,450 +=....  31%\n" +
                                     underscores + "\n(1991 Tables)\n\n\n"
                                     "F(3)  CURRENT Marginal Tax Bracket:.......................% 28.00\n"
                                     "      NEW Tax Bracket (Press Return for 25%, 1 for 0%):...% \n" +
                                     std::string(78, '-') + "\n"));
  // The label shows the 12000 in force before the answer; the guideline line above it shows what
  // Return would store.
  EXPECT_TRUE(Contains(pages[3], "\n      Computed 3 months expenses from Module #2 are:..... $   9000\n\n"
                                 "F(4)  CURRENT Emergency Fund Requirements:................$  12000\n"
                                 "      NEW Requirement (Press Return for 3xEXP, 1 for 0):..$ \n\n\n" +
                                     std::string(78, '-') + "\n"));
}

// Tries both sides of the limit at 1. Below it, even a negative answer gives the guideline;
// exactly 1 gives 0; just above it the answer itself is taken.
TEST(EconomicAssumptionsEntry, EmergencyFundAnswers) {
  struct FundCase {
    float answer, result;
  } funds[] = {{0, 9000}, {0.5f, 9000}, {-5, 9000}, {1, 0}, {1.5f, 1.5f}, {30000, 30000}};
  for (const FundCase& c : funds) {
    // Starts from a value that no case expects, so an amount left unchanged would show up.
    float amount = 4;
    ApplyEmergencyFundAnswer(c.answer, 9000, amount);
    EXPECT_EQ(amount, c.result) << c.answer;
  }
}

// Covers a bracket of 100%, which takes the after-tax rate to 0, together with a fund above its
// guideline: 40000 - 9000 = 31,000.
TEST(EconomicAssumptionsEntry, FullTaxBracketLeavesNoAfterTaxRate) {
  ModuleFixture m(4);
  Regular(m.fig);
  // The 0.5 answers the yield prompt and is neither Return nor 1, so F(1) stays at the 10 set
  // below.
  m.Answers({"1", "0.5", "", "", "100", "", "40000", "", "2", "", "3"});
  m.fig.f1 = 10;
  m.Run(m.assumptions.Start());
  EXPECT_EQ(m.fig.f1, 10);  // 0.5 keeps it
  EXPECT_EQ(m.fig.f3, 100);
  EXPECT_EQ(m.fig.after_tax, 0);
  EXPECT_EQ(LineWith(SummaryOf(m.dev), "After Tax"), "         After Tax Rate USED IN CALCULATIONS:........  0.00%");
  const std::vector<std::string>& p = m.dev.printed();
  ASSERT_EQ(p.size(), 41u + 25u);
  EXPECT_EQ(p[37], "           Since this is more than the usual by   $    31,000");
  EXPECT_EQ(p[38], "           Under normal guidelines, less may need to be considered");
  EXPECT_EQ(p[39], "");
  EXPECT_EQ(p[40], "           -------------------------------------------------------");
}

// Pins the limits of the actual rate for an income of 12000. It is recomputed only from assets of
// 1 upwards, and a result above 1000 ends as 0, whether just computed or already stored. Assets of
// 5 give 1200000 / 5 = 240000 and so 0, while 1200 gives exactly 1000, which stays.
TEST(EconomicAssumptionsModule, ActualRate) {
  struct Case {
    float assets, stored;
    const char* shown;
    float after;
  } cases[] = {
      {173200, 0, "  6.93%", 12000.0f * 100.0f / 173200.0f},
      {5, 0, "  0.00%", 0},          // 240000 % is shown as 0
      {0.5f, 4.5f, "  4.50%", 4.5f},  // no assets: the stored rate stands
      {0, 2000, "  0.00%", 0},        // a stored rate above 1000 too
      {1, 4.5f, "  0.00%", 0},        // one dollar is enough to recompute
      {1200, 0, "%1000.00%", 1000},   // exactly 1000 is kept
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so that no rate is carried over from the one before.
    ModuleFixture m(4);
    m.fig.b3 = 12000;
    m.fig.assets = c.assets;
    m.fig.actual = c.stored;
    m.Answers({"3"});
    m.Run(m.assumptions.Start());
    EXPECT_EQ(LineWith(SummaryOf(m.dev), "ACTUAL"), std::string("         ACTUAL Before Tax Rate Of Return:...........") + c.shown)
        << c.assets;
    // Checks the stored figure as well as the text, since the summary writes the result back for
    // later use.
    EXPECT_FLOAT_EQ(m.fig.actual, c.after) << c.assets;
  }
}

// With run mode 1, Return at the option block saves once and chains straight to DESKB with module
// 5 selected, without stopping at the menu.
TEST(EconomicAssumptionsModule, SaveIsTheSharedFilesAndTotalAnalysisStartsModuleFive) {
  ModuleFixture m(4, 1);
  m.program.ctl.selected_module() = 4;
  m.Answers({""});
  EXPECT_EQ(m.Run(m.assumptions.Start()), ChainOf("DESKB"));
  EXPECT_EQ(m.shared_saves, 1);
  EXPECT_TRUE(Contains(m.dev.screen(), "   ---- Saving Data to Data Files - Wait for Menu Screen  ----"));
  // Reads the record back from the store, which proves that the new selection was written and not
  // just changed in memory.
  ControlRecord ctl = ReadControl(m.store);
  EXPECT_EQ(ctl.selected_module(), 5);
  EXPECT_EQ(ctl.run_mode(), 1);
}

// Cancelling the print and choosing option 7 both lead back to the summary, while Return goes on
// to the modules menu.
TEST(EconomicAssumptionsModule, CancelledPrintAndOtherOptionsEnterTheSummaryFromItsStart) {
  ModuleFixture m(4);
  m.program.ctl.selected_module() = 4;
  Regular(m.fig);
  // 2 and 1 ask for the print and cancel it, 7 saves and stays, Return saves and opens the menu,
  // and 0 leaves from there.
  m.Answers({"2", "1", "7", "", "0"});
  EXPECT_EQ(m.Run(m.assumptions.Start()), kBackToKovexm);
  EXPECT_TRUE(m.dev.printed().empty());
  // The first showing, one after the cancelled print and one after option 7.
  EXPECT_EQ(ScreensWith(m.dev, "ECONOMIC ASSUMPTIONS\n----").size(), 3u);
  EXPECT_EQ(m.shared_saves, 2);  // option 7 and Return both save
  EXPECT_TRUE(Contains(m.dev.screen(), "PLANNING MODULES MENU:"));
}

}  // namespace
}  // namespace kovex
