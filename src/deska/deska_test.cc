// Whole DESKA sessions in-process: control record in a temporary folder,
// scripted answers, recorded screen and printer.
#include "deska/deska.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/data_store.h"
#include "common/shared_files.h"
#include "deska/deska_fixture.h"
#include "testing/test_device.h"
#include "testing/testing.h"
#include "deska/income_statement_files.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// A mode flag of 0 or less means demonstration mode; 4 serves as a flag above 0.
constexpr float kRegular = 4, kDemo = 0;

// The control record DESKA is started with: run mode, selected module and
// mode flag (printer type optional), and values it only carries.
ControlRecord Started(float run_mode, float selected, float mode, float printer = 0) {
  return ControlOf({.run_mode = run_mode,
                    .selected_module = selected,
                    .value5 = 17,
                    .mode_flag = mode,
                    .value9 = -3,
                    .printer_type = printer});
}

const Outcome kToKovexm = ChainOf("KOVEXM");
const std::string kSaving = "\n\n\n   ---- Saving Data to Data Files - Wait for Menu Screen  ----\n";
const std::string kMenuHeading = "PLANNING MODULES MENU:\n----------------------\n";
const std::string kReturning = "  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----";
const std::string kLoading = "   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
const std::string kMenuPrompt = "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):.... ";

// One income and one expense are enough to tell the two files apart; the other items keep their
// starting values.
IncomeExpense Figures(float b1, float c1) {
  IncomeExpense it;
  it.B(1) = b1;
  it.C(1) = c1;
  return it;
}

// The files are laid down with the same encoders that the tests later compare against, so a save
// of unchanged figures must give identical bytes.
void PutIncomeFiles(DeskaSession& s, const IncomeExpense& it) {
  s.dir.Put(kIncomeFile.name, EncodeIncomes(it));
  s.dir.Put(kExpenseFile.name, EncodeExpenses(it));
}

TEST(Deska, SampleSummaryScreen) {
  DeskaSession s;
  s.Control(Started(2, 2, kDemo));
  s.RunAsFarAsAnswersGo({"3"});
  const std::string r(78, '-');
  const std::string summary = s.dev.Screens().at(0);
  // The sample incomes 60,000, 32,000, 12,000 and 9,000 add up to 113,000; less 101,000 of
  // expenses, 12,000 is left. The last line adds expenses and remainder again and must come back
  // to 113,000.
  EXPECT_EQ(summary, r + "\nKOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE\n" + r +
                         "\nINCOME & EXPENSE STATEMENT\n--------------------------\n"
                         "       Your Yearly Salary Income:............   $   60,000\n"
                         "       Spouse's Yearly Salary Income:........       32,000\n"
                         "       Total Yearly Investment Income:.......       12,000\n"
                         "       Total Yearly Other Income:............        9,000\n"
                         "                                                ----------    ----------\n"
                         "       TOTAL PERSONAL YEARLY INCOME:.......................   $  113,000\n"
                         "                                                              ==========\n"
                         "       TOTAL EXPENSES:.....................................     -101,000\n"
                         "                                                              ----------\n"
                         "       UNDISTRIBUTED/-SHORTAGE:............................   $   12,000\n"
                         "                                                              ----------\n"
                         "                                                              $  113,000\n"
                         "                                                              ==========\n" +
                         r + "\nOPTIONS:          1. Enter ALL Information\n"
                         "--------          2. Print Detailed Illustration\n"
                         "                  3. Exit to MAIN MENU (Not Saving New Data)\n" +
                         r + "\n" + kMenuPrompt + "3\n");
  EXPECT_EQ(s.outcome, kToKovexm);
}

TEST(Deska, ReturnSavesBothFilesThenShowsTheSubjectsMenu) {
  DeskaSession s;
  PutIncomeFiles(s, Figures(50000, 7000));
  s.Control(Started(2, 2, kRegular));
  // The first Return answers the summary and saves; the second answers the subjects menu and
  // leaves.
  s.RunAsFarAsAnswersGo({"", ""});
  std::vector<std::string> screens = s.dev.Screens();
  // A fatal check, because the lines below index the first three screens.
  ASSERT_GE(screens.size(), 3u);
  EXPECT_NE(screens[0].find("$   50,000"), std::string::npos);
  EXPECT_EQ(screens[1], kSaving);
  EXPECT_NE(screens[2].find(kMenuHeading), std::string::npos);
  // Nothing was typed over the figures, so reading and saving them must reproduce both files byte
  // for byte.
  EXPECT_EQ(s.dir.Bytes(kIncomeFile.name), EncodeIncomes(Figures(50000, 7000)));
  EXPECT_EQ(s.dir.Bytes(kExpenseFile.name), EncodeExpenses(Figures(50000, 7000)));
  // Return at the menu: back to the main menu, run mode 7, carried values kept.
  EXPECT_EQ(s.outcome, kToKovexm);
  EXPECT_TRUE(s.Shows(kReturning));
  ControlRecord w = s.Ctl();
  EXPECT_EQ(w.run_mode(), 7);
  // Return at the menu reads as 0, and that 0 replaces the module 2 the run started with.
  EXPECT_EQ(w.selected_module(), 0);
  // The values are counted from 0 here, so index 4 is the fifth value and index 8 the ninth, as
  // set in Started.
  EXPECT_EQ(w.value[4], 17);
  EXPECT_EQ(w.value[8], -3);
  // A save followed by the way back writes no shared file.
  EXPECT_FALSE(s.dir.Exists(kGen1File.name));
}

TEST(Deska, OptionThreeWritesNothingAndLeavesForKovexm) {
  DeskaSession s;
  std::vector<std::string> answers = {"1", "70000"};
  // There are 22 figures on six pages. The first was typed above, which leaves 21 to pass with
  // Return, plus one confirmation for each page.
  for (int i = 0; i < 21 + 6; ++i) answers.push_back("");
  answers.push_back("3");
  s.Control(Started(2, 2, kRegular));
  s.RunAsFarAsAnswersGo(answers);
  EXPECT_EQ(s.outcome, kToKovexm);
  // The typed salary did reach the summary, so the missing files below show that it was dropped on
  // leaving and not lost earlier.
  EXPECT_TRUE(s.Shows("$   70,000"));
  EXPECT_FALSE(s.Shows("Saving Data"));
  EXPECT_FALSE(s.dir.Exists(kIncomeFile.name));
  EXPECT_FALSE(s.dir.Exists(kExpenseFile.name));
  EXPECT_EQ(s.Ctl().run_mode(), 7);
  EXPECT_EQ(s.Ctl().selected_module(), 2);
}

// An answer that is no listed option is not refused: it saves and stays in the module. The 3 that
// follows then leaves.
TEST(Deska, OtherOptionNumbersSaveAndShowTheSummaryAgain) {
  for (const char* answer : {"7", "1.5", "-2"}) {
    SCOPED_TRACE(answer);
    DeskaSession s;
    s.Control(Started(2, 2, kRegular));
    s.RunAsFarAsAnswersGo({answer, "3"});
    std::vector<std::string> screens = s.dev.Screens();
    ASSERT_EQ(screens.size(), 4u);  // summary, saving, summary, return path
    EXPECT_EQ(screens[1], kSaving);
    // The screens end in different typed answers, so only the first 200 characters are compared,
    // which cover the mode heading and its rules.
    EXPECT_EQ(screens[2].substr(0, 200), screens[0].substr(0, 200));
    EXPECT_TRUE(s.dir.Exists(kIncomeFile.name));
    EXPECT_TRUE(s.dir.Exists(kExpenseFile.name));
    EXPECT_EQ(s.outcome, kToKovexm);
  }
}

TEST(Deska, TotalAnalysisReturnSavesAndGoesOnToModuleThree) {
  DeskaSession s;
  s.Control(Started(2, 1, kRegular));
  s.RunAsFarAsAnswersGo({""});
  EXPECT_TRUE(s.Shows("Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... "));
  EXPECT_TRUE(s.Shows(kSaving));
  EXPECT_TRUE(s.Shows(kLoading));
  EXPECT_TRUE(s.dir.Exists(kIncomeFile.name));
  // Module 3 is DESKA's own, so no control record is written; the new selected module can be seen
  // only in the program's memory.
  EXPECT_EQ(s.deska->ctl.run_mode(), 1);
  EXPECT_EQ(s.deska->ctl.selected_module(), 3);
  // The dispatch wrote the shared files with the module 2 figures.
  EXPECT_EQ(s.dir.Bytes(kGen2File.name).size(), kGen2File.length);
  // The sizes show that the files were written in full; their contents are checked in the test of
  // the entered figures below.
  EXPECT_EQ(s.dir.Bytes(kGen3File.name).size(), kGen3File.length);
}

// Typed figures can be seen while the pages are open, but the summary loads the samples again and
// nothing reaches the disk. The save is skipped at the summary, and choosing module 2 again at the
// menu must not write the shared files either.
TEST(Deska, DemonstrationModeUsesSamplesAndWritesNoFile) {
  DeskaSession s;
  // Page 1 typed and shown again, then every page accepted.
  std::vector<std::string> answers = {"1", "99999", "", "", "", "1", "", "", "", "", ""};
  // The 18 expense figures, and one confirmation for each of pages 2 to 6.
  for (int i = 0; i < 18 + 5; ++i) answers.push_back("");
  answers.push_back("");  // Return at the summary: no save
  answers.push_back("2");  // module 2 again from the menu
  answers.push_back("3");
  s.Control(Started(2, 2, kDemo));
  s.RunAsFarAsAnswersGo(answers);
  // Answer 1 at the confirmation brings page 1 back with the typed 99999, which proves that the
  // entry was taken before the samples replaced it.
  EXPECT_TRUE(s.Shows("B(1) Your Current Yearly Salary:............ $  99999\n"));
  std::vector<std::string> screens = s.dev.Screens();
  // The summary after the pages shows the sample salary again.
  size_t after_pages = 1 + 7;
  // The first summary is screen 0. Page 1 is shown twice and pages 2 to 6 once, seven screens in
  // all, so the next summary is screen 8.
  ASSERT_GT(screens.size(), after_pages);
  EXPECT_NE(screens[after_pages].find("Your Yearly Salary Income:............   $   60,000"), std::string::npos);
  EXPECT_FALSE(s.Shows("Saving Data"));
  EXPECT_TRUE(s.Shows(kMenuHeading));
  EXPECT_EQ(s.outcome, kToKovexm);
  for (const char* f : {kIncomeFile.name, kExpenseFile.name, kGen1File.name, kGen2File.name, kGen3File.name})
    EXPECT_FALSE(s.dir.Exists(f)) << f;
}

// Follows figures from the keyboard through module 2's files into the shared files. The save at
// the summary writes the module's own two files; the shared ones follow when the menu's answer 7
// is dispatched. They start full of foreign bytes, so that a field DESKA must leave alone can be
// told from one it writes.
TEST(Deska, EnteredFiguresAreSavedAndReachTheSharedFilesAtTheNextDispatch) {
  DeskaSession s;
  // Foreign bytes everywhere in the shared files.
  Record g1(kGen1File.length), g2(kGen2File.length), g3(kGen3File.length);
  // The three patterns use different ranges, and the one for GEN2 holds no blank, so a blank found
  // there later must have been written by DESKA.
  for (size_t i = 0; i < g1.size(); ++i) g1[i] = static_cast<uint8_t>(0x41 + i % 26);
  for (size_t i = 0; i < g2.size(); ++i) g2[i] = static_cast<uint8_t>(0x80 + i % 50);
  for (size_t i = 0; i < g3.size(); ++i) g3[i] = static_cast<uint8_t>(0x10 + i % 60);
  s.dir.Put(kGen1File.name, g1);
  s.dir.Put(kGen2File.name, g2);
  s.dir.Put(kGen3File.name, g3);
  std::vector<std::string> answers = {"1", "60000", "32000", "", "9000"};
  answers.push_back("");                               // page 1 accepted
  for (const char* a : {"8000", "", "", "", ""}) answers.push_back(a);  // page 2
  for (int i = 0; i < 11 + 3; ++i) answers.push_back("");             // pages 3 to 5
  for (int i = 0; i < 4; ++i) answers.push_back("");                  // page 6: computed tax
  answers.push_back("");   // Return at the summary: save, menu
  answers.push_back("7");  // a subject outside DESKA: dispatch writes the shared files
  s.Control(Started(2, 2, kRegular));
  s.RunAsFarAsAnswersGo(answers);
  // Subject 7 belongs to DESKD, so the run ends in a hand-over and the control record carries the
  // 7.
  EXPECT_EQ(s.outcome, ChainOf("DESKD"));
  EXPECT_EQ(s.Ctl().selected_module(), 7);

  IncomeExpense saved;
  ReadIncomeFiles(s.store, saved);
  EXPECT_EQ(saved.B(1), 60000);
  // Return at the investment income is not kept as a plain 0 but as a small value of its own,
  // which the screens show as 0.
  EXPECT_EQ(saved.B(3), kZeroInvestmentIncome);
  // Page 6 was passed with Return alone, so this tax was worked out by the program and not typed.
  EXPECT_FLOAT_EQ(saved.C(16), 6628.8f);
  Record a2 = s.dir.Bytes(kIncomeFile.name);
  // Incomes sit in fields of ten bytes, so the third starts at byte 20: four bytes of number, then
  // six blanks.
  EXPECT_EQ(Record(a2.begin() + 20, a2.begin() + 30), (Record{0x95, 0xBF, 0xD6, 0x33, ' ', ' ', ' ', ' ', ' ', ' '}));

  SharedFiles sh = ReadSharedFiles(s.store);
  EXPECT_EQ(sh.income(1), 60000);
  EXPECT_EQ(sh.income(2), 32000);
  EXPECT_EQ(sh.income(3), kZeroInvestmentIncome);
  EXPECT_EQ(sh.income(4), 9000);
  // Added in float as the program holds them: 101,000 plus the small value kept for the investment
  // income.
  float income = 60000.0f + 32000.0f + kZeroInvestmentIncome + 9000.0f;
  EXPECT_EQ(sh.total_yearly_income(), income);
  float expenses = 8000.0f + 6628.8f;
  EXPECT_FLOAT_EQ(sh.total_yearly_expenses(), expenses);
  // Expenses are 8,000 plus the tax of 6,628.80, together 14,628.80; three months of that are
  // 3,657.20.
  EXPECT_FLOAT_EQ(sh.emergency_fund_guideline(), expenses * 3 / 12);
  // Reserved fields, the text fields and GEN3 bytes 133-139 as they came in.
  Record w1 = s.dir.Bytes(kGen1File.name), w2 = s.dir.Bytes(kGen2File.name), w3 = s.dir.Bytes(kGen3File.name);
  // The range leaves out its end, so 8 to 16 compares bytes 8 to 15.
  auto same = [](const Record& a, const Record& b, size_t from, size_t to) {
    return Record(a.begin() + from, a.begin() + to) == Record(b.begin() + from, b.begin() + to);
  };
  EXPECT_TRUE(same(w1, g1, 8, 16));   // reserved, bypass answer
  EXPECT_TRUE(same(w1, g1, 24, 64));  // two text fields, two reserved
  EXPECT_TRUE(same(w2, g2, 91, 98));
  EXPECT_TRUE(same(w2, g2, 105, 112));
  EXPECT_TRUE(same(w3, g3, 0, 49));
  EXPECT_TRUE(same(w3, g3, 77, 112));  // DESKC's results and two reserved
  EXPECT_TRUE(same(w3, g3, 119, 140));
  // Fields DESKA writes carry the value read and get blank filler.
  EXPECT_TRUE(same(w1, g1, 0, 4));
  // Byte 39 is the first after the four-byte number that starts at 35, where the foreign record
  // held no blank.
  EXPECT_EQ(w2[39], ' ');
  // The two cash fields came in with different bytes. The read takes the one at 84 and the write
  // puts it into both, so the old content of field 6 is lost by design of the format.
  EXPECT_EQ(GetReal(w2, 35), GetReal(g2, 84));  // field 6 takes field 13's value
}

TEST(Deska, PrintGoesToThePrinterAndCancelPrintsNothing) {
  DeskaSession s;
  s.Control(Started(2, 2, kDemo, 1));
  // In order: open the print dialog, cancel it, open it again, print with Return, and leave.
  s.RunAsFarAsAnswersGo({"2", "1", "2", "", "3"});
  std::vector<std::string> screens = s.dev.Screens();
  ASSERT_EQ(screens.size(), 7u);  // summary, dialog, summary, dialog, printing, summary, return
  EXPECT_NE(screens[1].find("            PRINTER SET-UP FOR: LASER PRINTER\n"), std::string::npos);
  EXPECT_NE(screens[1].find("KOVEX - INCOME/EXPENSE STATEMENT - DEMONSTRATION MODE"), std::string::npos);
  // The summary after a cancelled dialog must match the first one in full; the last two characters
  // are the typed 2 and its line end.
  EXPECT_EQ(screens[2], screens[0].substr(0, screens[2].size() - 2) + "2\n");
  EXPECT_EQ(screens[4], "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n");
  // One page of 66 lines in total, so the cancelled dialog added nothing to the printer.
  ASSERT_EQ(s.dev.printed().size(), 66u);
  EXPECT_EQ(s.dev.printed()[1], "                    PERSONAL INCOME AND EXPENSE STATEMENT");
  EXPECT_NE(screens[5].find("$  113,000"), std::string::npos);
}

TEST(Deska, RoutingBySelectedModule) {
  {
    SCOPED_TRACE("11: the delete utility of KOVEXM");
    DeskaSession s;
    s.Control(Started(2, 11, kRegular));
    s.RunAsFarAsAnswersGo({});
    EXPECT_EQ(s.outcome, kToKovexm);
    // Module 11 passes straight through DESKA: its message is all the screen ever holds, and the
    // shared files stay unwritten.
    EXPECT_EQ(s.dev.screen(), "\f\n\n\n   ---- Preparation to Delete Files - Wait for Instruction Screen  ----\n");
    EXPECT_EQ(s.Ctl().selected_module(), 11);
    EXPECT_FALSE(s.dir.Exists(kGen1File.name));
  }
  // At the start these numbers all lead to the subjects menu, 5, 7 and 10 included, although the
  // same numbers chosen at the menu hand over to other programs. The single Return then leaves the
  // menu.
  for (float m : {0.0f, 5.0f, 7.0f, 10.0f, 12.0f, -3.0f}) {
    SCOPED_TRACE(m);
    DeskaSession s;
    s.Control(Started(2, m, kRegular));
    s.RunAsFarAsAnswersGo({""});
    // A match at position 0 means that the menu is the first thing shown, with no other screen
    // text before it.
    EXPECT_EQ(s.dev.Screens().at(0).find(std::string(78, '-') + "\nKOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n" +
                                         std::string(78, '-') + "\n" + kMenuHeading),
              0u);
    EXPECT_EQ(s.outcome, kToKovexm);
  }
  {
    SCOPED_TRACE("1: a total analysis from module 2");
    DeskaSession s;
    s.Control(Started(2, 1, kDemo));
    s.RunAsFarAsAnswersGo({"3"});
    EXPECT_TRUE(s.Shows("INCOME & EXPENSE STATEMENT"));
    EXPECT_TRUE(s.Shows("Just Press Return to Continue"));
    EXPECT_EQ(s.Ctl().run_mode(), 7);
    // Selected module 1 has been replaced by 2, the module the analysis begins with.
    EXPECT_EQ(s.Ctl().selected_module(), 2);
  }
}

// Module 2's own file holds 5,000 while GEN3 holds another investment income, so the figure on the
// screen tells which file it came from.
TEST(Deska, ModuleFourStartSeesTheSharedFilesAndNoModuleTwoFile) {
  // B(3) comes from GEN3.DAT; held as the small stand-in for zero it shows 0.
  struct Case {
    float investment_income;
    const char* shown;
  } cases[] = {{777, "$       777"}, {kZeroInvestmentIncome, "$         0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    DeskaSession s;
    IncomeExpense own;
    own.B(3) = 5000;
    own.C(1) = 4000;
    PutIncomeFiles(s, own);
    SharedFiles sh;
    sh.set_income(3, c.investment_income);
    sh.set_emergency_fund_guideline(1234);
    ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, sh)));
    s.Control(Started(2, 4, kRegular));
    s.RunAsFarAsAnswersGo({"3"});
    EXPECT_TRUE(s.Shows("ECONOMIC ASSUMPTIONS\n"));
    EXPECT_TRUE(s.Shows(std::string("Investment Income before Taxes:........ ") + c.shown + "\n"));
    EXPECT_TRUE(s.Shows("$     1,234\n"));
    // The 4,000 in the expense file would show up here if a start in module 4 had read module 2's
    // files.
    EXPECT_EQ(s.deska->figures.income.C(1), 0);  // KVXB2.DAT not read
    EXPECT_EQ(s.outcome, kToKovexm);
  }
}

TEST(Deska, SharedFilesAreReadOnEveryPassInRegularModeOnly) {
  // Module 2 shows its totals from its own files; the shared files' module 2
  // figures are replaced there. A subject chosen at the menu comes back
  // through the routing, which reads the shared files again.
  DeskaSession s;
  SharedFiles sh;
  sh.set_income(1, 44444);
  sh.set_before_tax_yield_rate(9);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, sh)));
  s.Control(Started(2, 0, kRegular));
  // Module 0 brings up the menu, and its answer 7 goes through the dispatch that writes the shared
  // files.
  s.RunAsFarAsAnswersGo({"7"});
  EXPECT_EQ(s.deska->figures.income.B(1), 44444);
  EXPECT_EQ(s.deska->figures.assumptions.before_tax_yield_rate, 9);
  // Had the start skipped the read, the dispatch would have overwritten the 44,444 with the figure
  // from empty memory.
  EXPECT_EQ(ReadSharedFiles(s.store).income(1), 44444);  // written back by the dispatch

  DeskaSession demo;
  ASSERT_TRUE(IsOk(WriteSharedFiles(demo.store, sh)));
  demo.Control(Started(2, 0, kDemo));
  demo.RunAsFarAsAnswersGo({"7"});
  // The same files lie in the folder, yet the rate keeps its starting 0 because a demonstration
  // run does not read them.
  EXPECT_EQ(demo.deska->figures.assumptions.before_tax_yield_rate, 0);
}

TEST(Deska, FailedSaveIsShownAndTheSummaryComesBack) {
  DeskaSession s;
  // A folder where KVXB2.DAT should be makes its write fail.
  std::filesystem::create_directory(s.dir / "KVXB2.DAT");
  s.Control(Started(2, 2, kRegular));
  s.RunAsFarAsAnswersGo({"", "", "3"});
  EXPECT_TRUE(s.Shows("KVXB2.DAT"));
  // Return would normally lead to the menu after the save; the failed save keeps the run in module
  // 2, where option 3 is still there to leave by.
  EXPECT_FALSE(s.Shows(kMenuHeading));
  EXPECT_EQ(s.outcome, kToKovexm);
}

}  // namespace
}  // namespace kovex
