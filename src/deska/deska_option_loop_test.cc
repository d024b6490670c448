// The option loop as DESKA's profile sets it up: its option blocks and prompts,
// its routing of the option answer, its save sequence and print dialog.
#include "common/module_loop.h"

#include <gtest/gtest.h>

#include "common/data_store.h"
#include "common/module_registry.h"
#include "deska/deska.h"
#include "deska/page_texts.h"
#include "testing/option_loop_fixture.h"
#include "testing/program_session.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// The option lines of DESKA's modules.
const OptionBlockTexts& OptionsOf(int module) {
  // Module 2 has its own option lines; modules 3 and 4 share one set.
  return module == 2 ? kIncomeExpenseOptions : kBalanceAndAssumptionsOptions;
}

TEST(DeskaOptionLoop, ConfirmationTexts) {
  EXPECT_STREQ(kConfirmation, "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   ");
  // This text ends in two blanks where the general one ends in three, so the two constants cannot
  // be merged without changing a screen.
  EXPECT_STREQ(kConfirmationBalanceFirstPage, "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ");
  LoopFixture f(DeskaProfile(), {"1", "", "2", "0", "1.5"});
  EXPECT_TRUE(ReeditRequested(f.con, kConfirmation));
  // The four remaining answers are Return, 2, 0 and 1.5. Each counts as correct, so the answer is
  // compared with exactly 1 and 1.5 is not cut down to it.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(ReeditRequested(f.con, kConfirmation));
  EXPECT_TRUE(Contains(f.dev.screen(), "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   1\n"));
}

// The option lines depend on the module and the prompt on the run mode: run mode 1 offers to
// continue, while 2 and 7 offer the subjects menu.
TEST(DeskaOptionLoop, OptionBlockTextsRulesAndPromptPerModule) {
  struct Case {
    int module;
    float run_mode;
    std::string expected;
  };
  const std::string r78(78, '-');
  const std::string deska_menu = "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):.... ";
  const std::string cont = "Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... ";
  const std::string opts2 =
      "OPTIONS:          1. Enter ALL Information\n"
      "--------          2. Print Detailed Illustration\n"
      "                  3. Exit to MAIN MENU (Not Saving New Data)\n";
  const std::string opts34 =
      "OPTIONS:                1. Enter ALL Information\n"
      "                        2. Print Detailed Illustration\n"
      "                        3. Exit to MAIN MENU (Not Saving New Data)\n";
  const Case cases[] = {
      {2, 2, r78 + "\n" + opts2 + r78 + "\n" + deska_menu + "1\n\f"},
      {2, 1, r78 + "\n" + opts2 + r78 + "\n" + cont + "1\n\f"},
      {3, 7, r78 + "\n" + opts34 + r78 + "\n" + deska_menu + "1\n\f"},
      {4, 1, r78 + "\n" + opts34 + r78 + "\n" + cont + "1\n\f"},
  };
  for (const Case& c : cases) {
    // Module in the tens and run mode in the units, so module 3 in run mode 7 is traced as 37.
    SCOPED_TRACE(c.module * 10 + static_cast<int>(c.run_mode));
    LoopFixture f(DeskaProfile(), {"1"});
    f.prog.ctl.run_mode() = c.run_mode;
    FakePages pages(c.module, OptionsOf(c.module));
    EXPECT_EQ(RunFlow(f.loop.OptionBlock(pages)).exit_status, kEntry);
    // The whole screen is compared, with the typed 1 after the prompt and the form feed that
    // clears the screen before entry starts.
    EXPECT_EQ(f.dev.screen(), c.expected);
  }
}

// Answer 1 goes to entry. Return and other numbers save first, unless the mode flag is 0, and then
// the run mode decides: in a total analysis (run mode 1) the next module follows, otherwise Return
// leads to the subjects menu and another number to the summary. Option 3 has its own test below.
TEST(DeskaOptionLoop, DeskaRoutingOfTheOptionAnswer) {
  const std::string saving = "   ---- Saving Data to Data Files - Wait for Menu Screen  ----";
  struct Case {
    const char* name;
    float answer, mode_flag, run_mode;
    int exit;               // the flow's end code (kOwnModule: dispatch)
    const char* log;        // what was saved
    bool saving_message;
    float selected_after;
  } cases[] = {
      {"enter", 1, 4, 2, kEntry, "", false, 2},
      {"return saves, menu", 0, 4, 2, kOwnModule, "save;", true, 2},  // menu answer 2 below
      {"seven saves, summary", 7, 4, 2, kSummaryAgain, "save;", true, 2},
      {"fraction saves, summary", 1.5, 4, 2, kSummaryAgain, "save;", true, 2},
      {"negative saves, summary", -1, 4, 2, kSummaryAgain, "save;", true, 2},
      {"demo return: no save", 0, 0, 2, kOwnModule, "", false, 2},
      {"demo seven: no save", 7, 0, 2, kSummaryAgain, "", false, 2},
      {"total analysis return", 0, 4, 1, kOwnModule, "save;", true, 3},
      {"total analysis seven", 7, 4, 1, kOwnModule, "save;", true, 3},
      {"demo total analysis", 0, 0, 1, kOwnModule, "", false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the subjects menu reads an answer here: 2 dispatches to module 2.
    LoopFixture f(DeskaProfile(), {"2"});
    f.prog.ctl.mode_flag() = c.mode_flag;
    f.prog.ctl.run_mode() = c.run_mode;
    f.prog.ctl.selected_module() = 2;
    FakePages pages(2, OptionsOf(2));
    Outcome out = RunFlow(f.loop.Route(pages, c.answer));
    EXPECT_EQ(out.kind, Outcome::Kind::kEnd);
    EXPECT_EQ(out.exit_status, c.exit);
    // The log holds what the pages were asked to save, so an empty log proves that a demonstration
    // run never called the save.
    EXPECT_EQ(pages.log, c.log);
    EXPECT_EQ(Contains(f.dev.screen(), saving), c.saving_message);
    // The menu appears for Return outside a total analysis, with or without a save before it.
    const bool menu = c.answer == 0 && c.run_mode != 1;
    EXPECT_EQ(Contains(f.dev.screen(), "PLANNING MODULES MENU:"), menu);
    // The loading message belongs to the dispatch, which is reached through the menu's answer 2 or
    // through a total analysis moving on to module 3.
    EXPECT_EQ(Contains(f.dev.screen(), "   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----"),
              menu || c.run_mode == 1);
    // Once the menu has been shown, its own answer sets the selected module, so the table's value
    // is checked for the other cases.
    if (!menu) {
      EXPECT_EQ(f.prog.ctl.selected_module(), c.selected_after);
    }
    // None of these cases hands over to another program, and the control record is written for a
    // hand-over only.
    EXPECT_FALSE(f.dir.Exists(kControlFile.name));
  }
}

TEST(DeskaOptionLoop, SavingMessageStandsAloneAfterThreeEmptyLines) {
  LoopFixture f(DeskaProfile());
  f.prog.ctl.mode_flag() = 4;
  FakePages pages(3, OptionsOf(3));
  RunFlow(f.loop.Route(pages, 7));
  // Equality instead of a search proves that nothing else shares the screen with the message.
  EXPECT_EQ(f.dev.Screens().at(0), "\n\n\n   ---- Saving Data to Data Files - Wait for Menu Screen  ----\n");
}

// Run mode 1 is set on purpose: leaving by option 3 must end the total analysis, so the control
// record gets run mode 7, while the selected module stays 2 instead of moving on to 3.
TEST(DeskaOptionLoop, OptionThreeLeavesWithoutSavingForTheMainMenu) {
  LoopFixture f(DeskaProfile());
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 2;
  FakePages pages(2, OptionsOf(2));
  Outcome out = RunFlow(f.loop.Route(pages, 3));
  EXPECT_EQ(out, ChainOf("KOVEXM"));
  EXPECT_EQ(pages.log, "");
  EXPECT_FALSE(Contains(f.dev.screen(), "Saving"));
  EXPECT_TRUE(Contains(f.dev.screen(), "\n\n\n  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----\n"));
  ControlRecord written = ReadControl(f.store);
  EXPECT_EQ(written.run_mode(), 7);
  EXPECT_EQ(written.selected_module(), 2);
}

// The step from 4 to 5 crosses a program border: module 5 belongs to DESKB, so the flow ends in a
// chain. The control record must carry module 5 and run mode 1, or the next program could not go
// on with the analysis.
TEST(DeskaOptionLoop, ModuleFourInATotalAnalysisDispatchesModuleFive) {
  LoopFixture f(DeskaProfile());
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 4;
  FakePages pages(4, OptionsOf(4));
  EXPECT_EQ(RunFlow(f.loop.Route(pages, 0)), ChainOf("DESKB"));
  EXPECT_EQ(ReadControl(f.store).selected_module(), 5);
  EXPECT_EQ(ReadControl(f.store).run_mode(), 1);
}

// With a good save, Return in run mode 1 would move on to module 3. The failed one must stop
// before that step, so that the figures still in memory can be saved again.
TEST(DeskaOptionLoop, FailedSaveShowsTheSummaryAgainAndKeepsTheModule) {
  LoopFixture f(DeskaProfile());
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 2;
  FakePages pages(2, OptionsOf(2));
  pages.save_ok = false;
  EXPECT_EQ(RunFlow(f.loop.Route(pages, 0)).exit_status, kSummaryAgain);
  EXPECT_EQ(f.prog.ctl.selected_module(), 2);
  EXPECT_FALSE(Contains(f.dev.screen(), "Loading Selected"));
  EXPECT_FALSE(f.dir.Exists(kControlFile.name));
}

// Printer type 1 is named as the laser printer; 0 and 2 both fall to the regular one.
TEST(DeskaOptionLoop, PrintDialogTextsByPrinterType) {
  struct Case {
    int module;
    float printer_type;
    std::string title, printer;
    size_t rule;
  } cases[] = {
      {2, 1, "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE", "LASER PRINTER", 79},
      {3, 0, "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE", "REGULAR PRINTER", 79},
      {4, 2, "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE", "REGULAR PRINTER", 79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module * 10 + static_cast<int>(c.printer_type));
    LoopFixture f(DeskaProfile(), {"1"});
    f.prog.ctl.mode_flag() = 4;
    f.prog.ctl.printer_type() = c.printer_type;
    FakePages pages(c.module, OptionsOf(c.module));
    // Answer 1 cancels: the flow goes back to the summary, and both the printed lines and the list
    // of printouts stay empty.
    EXPECT_EQ(RunFlow(f.loop.PrintDialog(pages)).exit_status, kSummaryAgain);
    // The form feed before the dialog clears the summary, and the one after the typed 1 clears the
    // dialog.
    std::string want = "\f";
    want += DialogText(c.title, c.printer, c.rule);
    want += "1\n\f";
    EXPECT_EQ(f.dev.screen(), want);
    EXPECT_TRUE(f.dev.printed().empty());
    EXPECT_TRUE(f.dev.printouts().empty());
  }
}

TEST(DeskaOptionLoop, PrintingShowsTheMessageThenPrintsThePage) {
  // Return, 2 and 0.5 all print, since nothing but exactly 1 cancels.
  for (const char* answer : {"", "2", "0.5"}) {
    LoopFixture f(DeskaProfile(), {answer});
    FakePages pages(2, OptionsOf(2));
    // Printing ends with a different code from a cancelled dialog, so the two ways back to the
    // summary can be told apart.
    EXPECT_EQ(RunFlow(f.loop.PrintDialog(pages)).exit_status, kSummaryStart);
    EXPECT_EQ(f.dev.LastScreen(), "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n");
    EXPECT_EQ(f.dev.printed(), std::vector<std::string>{"THE PAGE"});
    // The page is one printout, noted as such for the printer index.
    EXPECT_EQ(f.dev.printouts(), (std::vector<std::pair<size_t, size_t>>{{0, 1}}));
  }
}

}  // namespace
}  // namespace kovex
