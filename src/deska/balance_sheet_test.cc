// Module 3 driven through a scripted console: start, summary, entry pages,
// printing and the option loop.
#include "deska/balance_sheet.h"

#include <gtest/gtest.h>

#include "deska/deska_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Runs the balance sheet module against queued answers and checks the screens, the printed page,
// the data files and the figures left in memory. A test builds a ModuleFixture with a mode flag,
// queues every answer in the order the prompts will ask for it, and runs the step returned by the
// module until an Outcome comes back. Mode flag 0 gives the demonstration with sample figures, and
// 4 gives regular mode with files. Since answers are matched to prompts by order alone, a prompt
// added to or removed from a page shifts all later answers.
const Outcome kBackToKovexm{Outcome::Kind::kChain, "KOVEXM", 0};
// The outcome when control returns to the module routing instead of chaining to another program.
const Outcome kRoutingAgain{Outcome::Kind::kEnd, "", kRouting};

// A summary screen up to its option prompt (the answer echoed behind it
// differs from one showing to the next).
std::string UpToPrompt(const std::string& screen) { return screen.substr(0, screen.rfind("Type OPTION#")); }

// The five blanks in the search text keep out the entry pages, whose title goes on with one blank
// and a parenthesis. The last match is the newest summary. With no match the empty string makes
// the comparisons fail, where back() on an empty vector would be undefined.
std::string SummaryOf(const TestDevice& dev) {
  std::vector<std::string> s = ScreensWith(dev, "BALANCE SHEET     ");
  return s.empty() ? std::string() : s.back();
}

// Answers that pass the seven pages: the date, 33 amounts and 7 confirmations.
std::vector<std::string> AllReturns() { return std::vector<std::string>(1 + 33 + 7, ""); }

TEST(BalanceSheetModule, DemonstrationSummaryShowsTheSamples) {
  ModuleFixture m(0);
  m.Answers({"3"});
  EXPECT_EQ(m.Run(m.balance.Start()), kBackToKovexm);
  const std::string s = SummaryOf(m.dev);
  EXPECT_EQ(LineWith(s, "BALANCE SHEET"), "BALANCE SHEET     10/15/90");
  EXPECT_EQ(LineWith(s, "PLANNER"), "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE");
  const char* const lines[] = {
      "             Total Cash Assets:................ $    59,200",
      "             Total Investment Assets:..........     114,000",
      "             Cash Value of Insurance:..........      12,000",
      "             IRA/Keogh/Pension Assets:.........     311,000",
      "             Total Fixed Assets:...............     579,000",
      "             Total Other Assets:...............     365,000",
      "             TOTAL PERSONAL ASSETS:.......................... $ 1,440,200",
      "             TOTAL LIABILITIES:.............................. $   422,000",
      "             PERSONAL NET WORTH:............................. $ 1,018,200",
  };
  // The added newline proves that nothing follows the amount on its line.
  for (const char* line : lines) EXPECT_TRUE(Contains(s, std::string(line) + "\n")) << line;
  // Group values end in column 59, the totals in column 73.
  EXPECT_EQ(LineWith(s, "Total Cash Assets").size(), 59u);
  EXPECT_EQ(LineWith(s, "PERSONAL NET WORTH").size(), 73u);
  EXPECT_TRUE(Contains(s, "OPTIONS:                1. Enter ALL Information\n"));
  EXPECT_TRUE(Contains(s, "Just Return for SUBJECTS MENU"));
  // Cash and investment assets together: 59,200 + 114,000 = 173,200.
  EXPECT_EQ(m.fig.assets, 173200);
  for (const char* name : {"KVXA3.DAT", "KVXB3.DAT", "KVXC3.DAT"}) EXPECT_FALSE(m.dir.Exists(name)) << name;
}

// With no files to read, the sheet starts at zero. The empty answer to the option prompt triggers
// the save, which has to create all three files, and their exact sizes are checked as well.
TEST(BalanceSheetModule, RegularStartWithoutFilesThenSaveCreatesTheThreeFiles) {
  ModuleFixture m(4);
  m.fig.date = "";
  m.Answers({"", "0"});  // Return saves; Return at the subjects menu goes back
  EXPECT_EQ(m.Run(m.balance.Start()), kBackToKovexm);
  const std::string s = SummaryOf(m.dev);
  EXPECT_TRUE(Contains(s, "BALANCE SHEET     \n"));
  EXPECT_EQ(LineWith(s, "Total Cash Assets"), "             Total Cash Assets:................ $         0");
  EXPECT_EQ(LineWith(s, "PERSONAL NET WORTH"), "             PERSONAL NET WORTH:............................. $         0");
  EXPECT_TRUE(Contains(m.dev.screen(), "   ---- Saving Data to Data Files - Wait for Menu Screen  ----"));
  EXPECT_TRUE(Contains(m.dev.screen(), "PLANNING MODULES MENU:"));
  EXPECT_EQ(m.dir.Bytes("KVXA3.DAT").size(), 120u);
  EXPECT_EQ(m.dir.Bytes("KVXB3.DAT").size(), 120u);
  EXPECT_EQ(m.dir.Bytes("KVXC3.DAT").size(), 110u);
  EXPECT_EQ(m.shared_saves, 1);  // the date travels in the shared files only
}

TEST(BalanceSheetModule, RegularStartReadsTheFiles) {
  ModuleFixture m(4);
  BalanceSheet saved;
  saved.d1 = 1500;
  saved.d6 = 2000;
  saved.e1 = 700;
  // The files are prepared through a second console, so that nothing it shows can mix with the
  // screens of the module under test.
  TestDevice quiet;
  Console qc(quiet);
  ASSERT_TRUE(WriteBalanceSheetFiles(qc, m.store, saved));
  m.Answers({"3"});
  m.Run(m.balance.Start());
  const std::string s = SummaryOf(m.dev);
  EXPECT_EQ(LineWith(s, "Total Cash Assets"), "             Total Cash Assets:................ $     1,500");
  EXPECT_EQ(LineWith(s, "TOTAL LIABILITIES"), "             TOTAL LIABILITIES:.............................. $       700");
  // D(1) 1,500 and D(6) 2,000 come from different groups and meet in this total: 3,500.
  EXPECT_EQ(m.fig.totals.cash_and_investment_assets, 3500);
}

TEST(BalanceSheetModule, DemonstrationLeavesExistingFilesAlone) {
  ModuleFixture m(0);
  BalanceSheet saved;
  saved.d1 = 1500;
  TestDevice quiet;
  Console qc(quiet);
  ASSERT_TRUE(WriteBalanceSheetFiles(qc, m.store, saved));
  // The bytes are taken before the run, so the comparison below also catches a file rewritten with
  // other contents of the same size.
  const Record a = m.dir.Bytes("KVXA3.DAT"), b = m.dir.Bytes("KVXB3.DAT"), c = m.dir.Bytes("KVXC3.DAT");
  // Enter new figures, accept, then Return (no save in demonstration mode).
  std::vector<std::string> pages = AllReturns();
  pages[1] = "9999";  // D(1), right after the date
  m.Answers({"1"});
  m.Answers(pages);
  m.Answers({"", "0"});
  EXPECT_EQ(m.Run(m.balance.Start()), kBackToKovexm);
  EXPECT_FALSE(Contains(m.dev.screen(), "Saving Data"));
  EXPECT_EQ(m.dir.Bytes("KVXA3.DAT"), a);
  EXPECT_EQ(m.dir.Bytes("KVXB3.DAT"), b);
  EXPECT_EQ(m.dir.Bytes("KVXC3.DAT"), c);
  EXPECT_EQ(m.shared_saves, 0);
  EXPECT_EQ(m.fig.sheet.d1, 9999);  // typed figures stand until the next module start
  m.dev.Answer("3");
  m.Run(m.balance.Start());
  // The second start loads the samples again, so D(1) is back at 3,000 instead of the typed 9,999.
  EXPECT_EQ(m.fig.sheet.d1, 3000);
}

TEST(BalanceSheetEntry, ReturnEverywhereKeepsEverything) {
  ModuleFixture m(0);
  m.Answers({"1"});
  m.Answers(AllReturns());
  m.Answers({"3"});
  EXPECT_EQ(m.Run(m.balance.Start()), kBackToKovexm);
  // Option 1, the 41 page answers and option 3 are all used up, so the pages asked for exactly one
  // date, 33 amounts and 7 confirmations.
  EXPECT_EQ(m.dev.answers_left(), 0u);
  EXPECT_EQ(m.fig.date, "10/15/90");
  // The raw answer is kept beside the date: Return leaves the date as it was but records an empty
  // answer.
  EXPECT_EQ(m.fig.date_answer, "");
  EXPECT_EQ(m.fig.totals.total_personal_assets, 1440200);
  EXPECT_EQ(m.fig.vested, 240000);
  // The pension group without its vested part: 311,000 - 240,000 = 71,000.
  EXPECT_EQ(m.fig.retirement, 71000);
  std::vector<std::string> pages = ScreensWith(m.dev, "BALANCE SHEET (ASSETS AND LIABILITIES) - DEMONSTRATION MODE");
  ASSERT_EQ(pages.size(), 7u);
  const char* const headings[] = {"CASH ITEMS BALANCES ", "INVESTMENT ITEMS ", "INSURANCE/PENSION ITEMS ",
                                  "PERSONAL PROPERTY ITEMS ", "MISCELLANEOUS ASSET ITEMS ",
                                  "LIABILITIES INPUT ITEMS ", "LIABILITIES INPUT ITEMS "};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(Contains(pages[i], headings[i])) << i;
    // The first page ends its confirmation prompt with two blanks, the other six with three.
    const std::string confirmation = i == 0 ? "RETURN  \n" : "RETURN   \n";
    EXPECT_TRUE(Contains(pages[i], std::string(78, '-') + "\nCORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS " +
                                       confirmation))
        << i;
  }
  // The cash page: the date block, then D(5) straight above the rule.
  EXPECT_TRUE(Contains(pages[0],
                       "Current As Of Date for Asset Valuation:.................. 10/15/90\n"
                       "New Date (Use MM/DD/YY) or Press Return for Same:........ \n\n"
                       "D(1)  Checking Account Balance:..................... $   3000\n"
                       "      New Amount or Press Return for Same:.......... $  \n\n"));
  EXPECT_TRUE(Contains(pages[0], "D(5)  Other Cash Items:............................. $    200\n"
                                 "      New Amount or Press Return for Same:.......... $  \n" +
                                     std::string(78, '-')));
  // The insurance/pension page stands one column further right.
  EXPECT_TRUE(Contains(pages[2], "D(12b) Vested Interest in Pension Accounts:.......... $ 240000\n"
                                 "       New Amount or Press Return for Same:.......... $  \n\n"));
  // Here a blank line separates the last prompt from the rule, unlike on the cash page, where the
  // rule follows D(5) directly.
  EXPECT_TRUE(Contains(pages[6], "E(10) Other Liabilities:............................ $   5000\n"
                                 "      New Amount or Press Return for Same:.......... $  \n\n" +
                                     std::string(78, '-')));
}

// An amount above 1 replaces the old one, exactly 1 sets it to zero, and anything below 1,
// including Return, 0 and negative numbers, keeps the old 3,000. So 1 is a code for zero and
// cannot be entered as an amount, while 1.5 can.
TEST(BalanceSheetEntry, AmountAnswerRule) {
  struct Case {
    const char* answer;
    float result;
  } cases[] = {{"2", 2}, {"2500", 2500}, {"1", 0}, {"1.5", 1.5f}, {"0.5", 3000}, {"-200", 3000}, {"", 3000}, {"0", 3000}};
  for (const Case& c : cases) {
    ModuleFixture m(0);
    m.Answers({"1", "", c.answer});
    // The option, the date and D(1) are answered above, which leaves 32 amounts and the 7
    // confirmations.
    m.Answers(std::vector<std::string>(32 + 7, ""));
    m.Answers({"3"});
    m.Run(m.balance.Start());
    EXPECT_EQ(m.fig.sheet.d1, c.result) << c.answer;
    // The other four cash items of the samples add up to 59,200 - 3,000 = 56,200, so the answer
    // 2500 gives a total of 58,700.
    EXPECT_EQ(m.fig.totals.total_cash_assets, c.result + 56200) << c.answer;
  }
}

// The answer 1 clears the date, Return keeps it, and other text is taken as typed without a check
// that it is a date.
TEST(BalanceSheetEntry, DateAnswers) {
  struct Case {
    const char* answer;
    const char* date;
  } cases[] = {{"1", ""}, {"12/31/91", "12/31/91"}, {"end of year", "end of year"}, {"", "10/15/90"}};
  for (const Case& c : cases) {
    ModuleFixture m(0);
    m.Answers({"1", c.answer});
    m.Answers(std::vector<std::string>(33 + 7, ""));
    // Option 2 prints, the empty answer accepts the print dialog, and option 3 leaves from the
    // summary that follows.
    m.Answers({"2", "", "3"});
    m.Run(m.balance.Start());
    EXPECT_EQ(m.fig.date, c.date) << c.answer;
    // The typed answer is kept even where it acts as a code: after 1 the date is empty, but
    // date_answer holds "1".
    EXPECT_EQ(m.fig.date_answer, c.answer);
    EXPECT_EQ(LineWith(SummaryOf(m.dev), "BALANCE SHEET"), std::string("BALANCE SHEET     ") + c.date);
    EXPECT_EQ(m.dev.printed()[3], std::string(35, ' ') + c.date);
  }
}

TEST(BalanceSheetEntry, ReeditShowsTheNewValuesAndAsksTheDateAgain) {
  ModuleFixture m(0);
  // Page 1: new date and D(1), then redo; the second pass shows them.
  m.Answers({"1", "01/01/91", "4000", "", "", "", "", "1", "", "", "", "", "", "", ""});
  // Page 3: D(12b) 100000, D(12c) 5000, redo; second pass D(12a) 1 (zero).
  m.Answers(std::vector<std::string>(5 + 1, ""));
  // Four amounts and a confirmation for each pass. The first 1 stands at the confirmation and
  // repeats the page; the second stands at D(12a) and sets that amount to zero.
  m.Answers({"", "", "100000", "5000", "1", "", "1", "", "", ""});
  // Pages 4 to 7 hold 4, 5, 5 and 5 amounts, with one confirmation apiece.
  m.Answers(std::vector<std::string>(4 + 1 + 5 + 1 + 5 + 1 + 5 + 1, ""));
  m.Answers({"3"});
  m.Run(m.balance.Start());
  EXPECT_EQ(m.dev.answers_left(), 0u);
  std::vector<std::string> cash = ScreensWith(m.dev, "CASH ITEMS BALANCES");
  // Two showings prove that the confirmation of 1 repeated this page alone and did not send the
  // user back to the first.
  ASSERT_EQ(cash.size(), 2u);
  EXPECT_TRUE(Contains(cash[1], "Asset Valuation:.................. 01/01/91\nNew Date"));
  EXPECT_TRUE(Contains(cash[1], "D(1)  Checking Account Balance:..................... $   4000\n"));
  std::vector<std::string> pension = ScreensWith(m.dev, "INSURANCE/PENSION ITEMS");
  ASSERT_EQ(pension.size(), 2u);
  EXPECT_TRUE(Contains(pension[1], "D(12b) Vested Interest in Pension Accounts:.......... $ 100000\n"));
  EXPECT_EQ(m.fig.date, "01/01/91");
  EXPECT_EQ(m.fig.sheet.d1, 4000);
  EXPECT_EQ(m.fig.sheet.d12a, 0);
  EXPECT_EQ(m.fig.vested, 100000);
  EXPECT_EQ(m.fig.retirement, 5000);  // D(12a) 0 + D(12c) 5000, from the second pass
}

TEST(BalanceSheetEntry, TitleIsDemonstrationForEveryModeFlagButFourAndWideFiguresOverflow) {
  for (float mode : {0.0f, 1.0f, 5.0f, 4.0f}) {
    ModuleFixture m(mode);
    // The test enters at EntryPages because Start would load the samples in demonstration mode and
    // replace this figure.
    m.fig.sheet.d1 = 12345678;  // too wide for "$#######"
    m.Answers(AllReturns());
    m.Answers({"3"});
    EXPECT_EQ(m.Run(m.balance.EntryPages()), kBackToKovexm);
    std::vector<std::string> cash = ScreensWith(m.dev, "CASH ITEMS BALANCES");
    ASSERT_EQ(cash.size(), 1u);
    const char* title = mode == 4 ? "KOVEX - BALANCE SHEET (ASSETS AND LIABILITIES) - REGULAR MODE\n"
                                  : "KOVEX - BALANCE SHEET (ASSETS AND LIABILITIES) - DEMONSTRATION MODE\n";
    EXPECT_TRUE(Contains(cash[0], title)) << mode;
    // Eight digits do not fit the seven places, so the number is shown in full behind a percent
    // sign instead of being cut.
    EXPECT_TRUE(Contains(cash[0], "Balance:..................... $%12345678\n")) << mode;
  }
}

TEST(BalanceSheetModule, PrintingAndCancellingComeBackToTheSameSummary) {
  ModuleFixture m(0);
  // Print and accept, then print and cancel with 1, then leave. The summary is therefore shown
  // three times: at the start, after the page and after the cancelled dialog.
  m.Answers({"2", "", "2", "1", "3"});
  EXPECT_EQ(m.Run(m.balance.Start()), kBackToKovexm);
  std::vector<std::string> summaries = ScreensWith(m.dev, "BALANCE SHEET     ");
  ASSERT_EQ(summaries.size(), 3u);
  EXPECT_EQ(UpToPrompt(summaries[1]), UpToPrompt(summaries[0]));
  EXPECT_EQ(UpToPrompt(summaries[2]), UpToPrompt(summaries[0]));
  // 66 lines are exactly one page, so the cancelled dialog printed nothing.
  ASSERT_EQ(m.dev.printed().size(), 66u);
  EXPECT_EQ(m.dev.printed()[1], "                            PERSONAL BALANCE SHEET");
  // The dialog of module 3 carries the income and expense title line.
  EXPECT_TRUE(Contains(m.dev.screen(), "KOVEX - INCOME/EXPENSE STATEMENT - DEMONSTRATION MODE\n"));
}

TEST(BalanceSheetModule, PrintedPageWithoutANewTotalsStep) {
  ModuleFixture m(0);
  m.Answers({"2"});
  // Start has already computed the totals and shown the summary when it returns. The step it hands
  // back carries on from there, which leaves room to change a figure in between.
  Next summary = m.balance.Start();
  // Between the summary and the page, an item changes behind the module's
  // back: the page shows the totals of the last step.
  m.fig.sheet.d1 = 0;
  m.Answers({"", "3"});
  m.Run(std::move(summary));
  EXPECT_EQ(m.dev.printed()[9 + 6], "Total Cash Assets:........ $   59,200");
}

TEST(BalanceSheetModule, TotalAnalysisGoesOnToModuleFour) {
  // The second argument puts the run into total analysis, where the summary offers just a Return
  // to continue instead of the options.
  ModuleFixture m(4, 1);
  m.program.ctl.selected_module() = 3;
  m.Answers({""});
  EXPECT_EQ(m.Run(m.balance.Start()), kRoutingAgain);
  // The module advances the selection from 3 to 4 itself, so the routing that runs next finds
  // module 4 selected.
  EXPECT_EQ(m.program.ctl.selected_module(), 4);
  EXPECT_TRUE(Contains(m.dev.screen(), "Just Press Return to Continue (Saves New Data):.... "));
  EXPECT_TRUE(Contains(m.dev.screen(), "Saving Data"));
  EXPECT_TRUE(Contains(m.dev.screen(), "Loading Selected SUBJECT & DATA"));
  EXPECT_TRUE(m.dir.Exists("KVXC3.DAT"));
}

TEST(BalanceSheetModule, OtherOptionSavesAndShowsTheSummaryAgain) {
  ModuleFixture m(4);
  m.program.ctl.selected_module() = 3;
  m.fig.sheet.d2 = 50;
  m.Answers({"7"});
  // SummaryStart is called directly because Start would read the sheet again and lose the 50 set
  // above.
  Next first = m.balance.SummaryStart();
  m.fig.sheet.d2 = 80;  // the repeated summary runs the totals step again
  m.Answers({"3"});
  EXPECT_EQ(m.Run(std::move(first)), kBackToKovexm);
  EXPECT_TRUE(m.dir.Exists("KVXA3.DAT"));
  std::vector<std::string> summaries = ScreensWith(m.dev, "BALANCE SHEET     ");
  ASSERT_EQ(summaries.size(), 2u);
  // The first summary was computed with 50. Seeing 80 here proves that an unlisted option goes
  // back through the totals step and does not just redraw the old screen.
  EXPECT_EQ(LineWith(summaries[1], "Total Cash Assets"), "             Total Cash Assets:................ $        80");
}

}  // namespace
}  // namespace kovex
