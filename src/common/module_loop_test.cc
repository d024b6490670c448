#include "common/module_loop.h"

#include <gtest/gtest.h>

#include "common/data_store.h"
#include "deska/deska.h"
#include "deskc/deskc_program.h"
#include "deskc/retirement_entry.h"
#include "common/missing_assumptions.h"
#include "common/module_registry.h"
#include "testing/program_session.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


constexpr int kOwnModule = 50, kSummaryStart = 10, kSummaryAgain = 11, kEntry = 12;

// The two programs whose modules the loop drives, by their real profiles.
enum class Which { kDeska, kDeskc };

class FakeProgram : public Program {
 public:
  FakeProgram(Console& c, DataStore& s, Which w) : Program(c, s, w == Which::kDeska ? DeskaProfile() : DeskcProfile()) {
    steps.own_module = [] { return Next::End(kOwnModule); };
  }
};

// A module whose screens end the flow with a code, and that records what
// the loop asked of it.
class FakePages : public PlanningModule {
 public:
  explicit FakePages(int m) : module_(m) {}
  int number() const override { return module_; }
  const OptionBlockTexts& options() const override {
    return module_ == 6 ? kPlanningProgramOptions : module_ == 2 ? kIncomeExpenseOptions : kBalanceAndAssumptionsOptions;
  }
  Next SummaryStart() override { return Next::End(kSummaryStart); }
  Next SummaryAgain() override { return Next::End(kSummaryAgain); }
  Next EntryPages() override { return Next::End(kEntry); }
  void PrintPage(Printer& p) override { p.PrintLine("THE PAGE"); }
  bool SaveModuleFiles() override {
    log += "save;";
    return save_ok;
  }
  bool SaveSharedFiles() override {
    log += "shared;";
    return save_ok;
  }
  std::string log;
  bool save_ok = true;

 private:
  int module_;
};

struct Fixture {
  explicit Fixture(Which f, std::vector<std::string> answers = {})
      : dev(std::move(answers)), con(dev), store(dir.path()), prog(con, store, f), loop(prog) {}
  TempDir dir;
  TestDevice dev;
  Console con;
  DataStore store;
  FakeProgram prog;
  ModuleLoop loop;
};

TEST(ModuleTitle, RegularModeOnlyForModeFlagFour) {
  struct Case {
    int module;
    float mode;
    const char* text;
  } cases[] = {
      {2, 4, "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE"},
      {2, 0, "KOVEX - INCOME/EXPENSE STATEMENT - DEMONSTRATION MODE"},
      {2, 1, "KOVEX - INCOME/EXPENSE STATEMENT - DEMONSTRATION MODE"},
      {3, 4, "KOVEX - BALANCE SHEET (ASSETS AND LIABILITIES) - REGULAR MODE"},
      {3, 0, "KOVEX - BALANCE SHEET (ASSETS AND LIABILITIES) - DEMONSTRATION MODE"},
      {4, 4, "KOVEX - ECONOMIC ASSUMPTIONS - REGULAR MODE"},
      {4, 5, "KOVEX - ECONOMIC ASSUMPTIONS - DEMONSTRATION MODE"},
      {6, 4, "KOVEX - RETIREMENT PLANNING - REGULAR MODE"},
      {6, 0, "KOVEX - RETIREMENT PLANNING - DEMONSTRATION MODE"},
  };
  for (const Case& c : cases) EXPECT_EQ(ModuleTitleText(c.module, c.mode), c.text);

  Fixture f(Which::kDeska);
  f.prog.ctl.mode_flag() = 4;
  ModuleTitleLine(f.con, 3, f.prog.ctl);
  const std::string rule(78, '-');
  EXPECT_EQ(f.dev.screen(), "\f" + rule + "\nKOVEX - BALANCE SHEET (ASSETS AND LIABILITIES) - REGULAR MODE\n" + rule + "\n");
}

TEST(ModuleLoop, NextModuleInATotalAnalysis) {
  EXPECT_EQ(NextModule(2), 3);
  EXPECT_EQ(NextModule(3), 4);
  EXPECT_EQ(NextModule(4), 5);
  EXPECT_EQ(NextModule(6), 7);
}

TEST(ModuleLoop, ConfirmationTextsAndAnswers) {
  EXPECT_STREQ(kConfirmation, "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   ");
  EXPECT_STREQ(kConfirmationBalanceFirstPage,
               "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ");
  EXPECT_STREQ(kRetirementConfirmation,
               "CORRECT=PRESS RETURN - REEDIT TYPE 1 AND PRESS RETURN  ");
  EXPECT_STREQ(kAssumptionsConfirmation,
               "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ");
  Fixture f(Which::kDeska, {"1", "", "2", "0", "1.5"});
  EXPECT_TRUE(ReeditRequested(f.con, kConfirmation));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(ReeditRequested(f.con, kConfirmation));
  EXPECT_TRUE(Contains(f.dev.screen(), "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   1\n"));
}

TEST(ModuleLoop, OptionBlockTextsRulesAndPromptPerModuleAndProgram) {
  struct Case {
    Which family;
    int module;
    float run_mode;
    std::string expected;
  };
  const std::string r78(78, '-'), r79(79, '-');
  const std::string deska_menu = "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):.... ";
  const std::string deskc_menu = "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):... ";
  const std::string cont = "Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... ";
  const std::string opts2 =
      "OPTIONS:          1. Enter ALL Information\n"
      "--------          2. Print Detailed Illustration\n"
      "                  3. Exit to MAIN MENU (Not Saving New Data)\n";
  const std::string opts34 =
      "OPTIONS:                1. Enter ALL Information\n"
      "                        2. Print Detailed Illustration\n"
      "                        3. Exit to MAIN MENU (Not Saving New Data)\n";
  const std::string opts6 =
      "OPTIONS:              1. Enter ALL Information\n"
      "--------              2. Print Detailed Illustration\n"
      "                      3. Exit to MAIN MENU (Not Saving New Data)\n";
  const Case cases[] = {
      {Which::kDeska, 2, 2, r78 + "\n" + opts2 + r78 + "\n" + deska_menu + "1\n\f"},
      {Which::kDeska, 2, 1, r78 + "\n" + opts2 + r78 + "\n" + cont + "1\n\f"},
      {Which::kDeska, 3, 7, r78 + "\n" + opts34 + r78 + "\n" + deska_menu + "1\n\f"},
      {Which::kDeska, 4, 1, r78 + "\n" + opts34 + r78 + "\n" + cont + "1\n\f"},
      {Which::kDeskc, 6, 2, r79 + "\n" + opts6 + r79 + "\n" + deskc_menu + "1\n"},
      {Which::kDeskc, 6, 1, r79 + "\n" + opts6 + r79 + "\n" + cont + "1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module * 10 + static_cast<int>(c.run_mode));
    Fixture f(c.family, {"1"});
    f.prog.ctl.run_mode() = c.run_mode;
    FakePages pages(c.module);
    EXPECT_EQ(RunFlow(f.loop.OptionBlock(pages)).exit_status, kEntry);
    EXPECT_EQ(f.dev.screen(), c.expected);
  }
}

// Where each option answer leads, DESKA order, module 2.
TEST(ModuleLoop, DeskaRoutingOfTheOptionAnswer) {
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
    Fixture f(Which::kDeska, {"2"});
    f.prog.ctl.mode_flag() = c.mode_flag;
    f.prog.ctl.run_mode() = c.run_mode;
    f.prog.ctl.selected_module() = 2;
    FakePages pages(2);
    Outcome out = RunFlow(f.loop.Route(pages, c.answer));
    EXPECT_EQ(out.kind, Outcome::Kind::kEnd);
    EXPECT_EQ(out.exit_status, c.exit);
    EXPECT_EQ(pages.log, c.log);
    EXPECT_EQ(Contains(f.dev.screen(), saving), c.saving_message);
    const bool menu = c.answer == 0 && c.run_mode != 1;
    EXPECT_EQ(Contains(f.dev.screen(), "PLANNING MODULES MENU:"), menu);
    EXPECT_EQ(Contains(f.dev.screen(), "   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----"),
              menu || c.run_mode == 1);
    if (!menu) {
      EXPECT_EQ(f.prog.ctl.selected_module(), c.selected_after);
    }
    EXPECT_FALSE(f.dir.Exists(kControlFile.name));
  }
}

TEST(ModuleLoop, SavingMessageStandsAloneAfterThreeEmptyLines) {
  Fixture f(Which::kDeska);
  f.prog.ctl.mode_flag() = 4;
  FakePages pages(3);
  RunFlow(f.loop.Route(pages, 7));
  EXPECT_EQ(f.dev.Screens().at(0), "\n\n\n   ---- Saving Data to Data Files - Wait for Menu Screen  ----\n");
}

TEST(ModuleLoop, OptionThreeLeavesWithoutSavingForTheMainMenu) {
  for (Which fam : {Which::kDeska, Which::kDeskc}) {
    Fixture f(fam);
    f.prog.ctl.mode_flag() = 4;
    f.prog.ctl.run_mode() = 1;
    f.prog.ctl.selected_module() = 2;
    FakePages pages(fam == Which::kDeska ? 2 : 6);
    Outcome out = RunFlow(f.loop.Route(pages, 3));
    EXPECT_EQ(out, ChainOf("KOVEXM"));
    EXPECT_EQ(pages.log, "");
    EXPECT_FALSE(Contains(f.dev.screen(), "Saving"));
    EXPECT_TRUE(Contains(f.dev.screen(), "\n\n\n  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----\n"));
    ControlRecord written = ReadControl(f.store);
    EXPECT_EQ(written.run_mode(), 7);
    EXPECT_EQ(written.selected_module(), 2);
  }
}

TEST(ModuleLoop, ModuleFourInATotalAnalysisDispatchesModuleFive) {
  Fixture f(Which::kDeska);
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 4;
  FakePages pages(4);
  EXPECT_EQ(RunFlow(f.loop.Route(pages, 0)), ChainOf("DESKB"));
  EXPECT_EQ(ReadControl(f.store).selected_module(), 5);
  EXPECT_EQ(ReadControl(f.store).run_mode(), 1);
}

TEST(ModuleLoop, DeskcSavesSharedFilesThenItsOwnWithTwoMessages) {
  const std::string first = "   ---- Saving Data to Data Files - Wait for Menu Screen  ----";
  const std::string second = "  ----  Saving Data to Data Files - Wait for Menu Screen  ----";
  struct Case {
    float mode_flag;
    const char* log;
  } cases[] = {{4, "shared;save;"}, {1, "shared;save;"}, {-1, "save;"}, {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode_flag);
    Fixture f(Which::kDeskc);
    f.prog.ctl.mode_flag() = c.mode_flag;
    f.prog.ctl.run_mode() = 2;
    f.prog.ctl.selected_module() = 6;
    FakePages pages(6);
    EXPECT_EQ(RunFlow(f.loop.Route(pages, 9)).exit_status, kSummaryAgain);
    EXPECT_EQ(pages.log, c.log);
    EXPECT_EQ(Contains(f.dev.screen(), first), c.mode_flag > 0);
    EXPECT_EQ(Contains(f.dev.screen(), second), c.mode_flag != 0);
  }
  // In a total analysis module 7 is set before the save and DESKD follows.
  Fixture f(Which::kDeskc);
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 6;
  FakePages pages(6);
  EXPECT_EQ(RunFlow(f.loop.SaveAndContinue(pages, 0)), ChainOf("DESKD"));
  EXPECT_EQ(ReadControl(f.store).selected_module(), 7);
}

TEST(ModuleLoop, FailedSaveShowsTheSummaryAgainAndKeepsTheModule) {
  for (Which fam : {Which::kDeska, Which::kDeskc}) {
    Fixture f(fam);
    f.prog.ctl.mode_flag() = 4;
    f.prog.ctl.run_mode() = 1;
    const int module = fam == Which::kDeska ? 2 : 6;
    f.prog.ctl.selected_module() = static_cast<float>(module);
    FakePages pages(module);
    pages.save_ok = false;
    EXPECT_EQ(RunFlow(f.loop.Route(pages, 0)).exit_status, kSummaryAgain);
    EXPECT_EQ(f.prog.ctl.selected_module(), module);
    EXPECT_FALSE(Contains(f.dev.screen(), "Loading Selected"));
    EXPECT_FALSE(f.dir.Exists(kControlFile.name));
  }
}

std::string DialogText(const std::string& title, const std::string& printer, size_t rule) {
  const std::string r(78, '-');
  return r + "\n" + title + "\n" + r +
         "\nMODULE PRINT ILLUSTRATION ITEMS:\n--------------------------------\n\n"
         "            PRINTER SET-UP FOR: " + printer + "\n"
         "            (Can Change at MAIN UTILITIES MENU Option #3)\n\n"
         "            WILL PRINT CURRENT SITUATION ILLUSTRATION\n\n"
         "            This Illustration is One Page\n\n"
         "            (To CANCEL this PRINT - Type 1 & Press Return)\n\n" +
         std::string(rule, '-') + "\n - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION - ";
}

TEST(ModuleLoop, PrintDialogTextsByProgramAndPrinterType) {
  struct Case {
    Which family;
    int module;
    float printer_type;
    std::string title, printer;
    size_t rule;
  } cases[] = {
      {Which::kDeska, 2, 1, "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE", "LASER PRINTER", 79},
      {Which::kDeska, 3, 0, "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE", "REGULAR PRINTER", 79},
      {Which::kDeska, 4, 2, "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE", "REGULAR PRINTER", 79},
      {Which::kDeskc, 6, 1, "KOVEX - RETIREMENT PLANNING - REGULAR MODE", "LASER PRINTER", 78},
      {Which::kDeskc, 6, 3, "KOVEX - RETIREMENT PLANNING - REGULAR MODE", "REGULAR PRINTER", 78},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module * 10 + static_cast<int>(c.printer_type));
    Fixture f(c.family, {"1"});
    f.prog.ctl.mode_flag() = 4;
    f.prog.ctl.printer_type() = c.printer_type;
    FakePages pages(c.module);
    EXPECT_EQ(RunFlow(f.loop.PrintDialog(pages)).exit_status, kSummaryAgain);
    std::string want = "\f";
    want += DialogText(c.title, c.printer, c.rule);
    want += "1\n\f";
    EXPECT_EQ(f.dev.screen(), want);
    EXPECT_TRUE(f.dev.printed().empty());
    EXPECT_TRUE(f.dev.printouts().empty());
  }
}

TEST(ModuleLoop, PrintingShowsTheMessageThenPrintsThePage) {
  for (const char* answer : {"", "2", "0.5"}) {
    Fixture f(Which::kDeska, {answer});
    FakePages pages(2);
    EXPECT_EQ(RunFlow(f.loop.PrintDialog(pages)).exit_status, kSummaryStart);
    EXPECT_EQ(f.dev.LastScreen(), "\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n");
    EXPECT_EQ(f.dev.printed(), std::vector<std::string>{"THE PAGE"});
    // The page is one printout, noted as such for the printer index.
    EXPECT_EQ(f.dev.printouts(), (std::vector<std::pair<size_t, size_t>>{{0, 1}}));
  }
}

}  // namespace
}  // namespace kovex
