// The option loop as DESKC's profile sets it up: its option block and prompts,
// its save sequence of two messages and its print dialog.
#include "common/module_loop.h"

#include <gtest/gtest.h>

#include "common/data_store.h"
#include "deskc/deskc_program.h"
#include "deskc/retirement_entry.h"
#include "testing/option_loop_fixture.h"
#include "testing/program_session.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

TEST(DeskcOptionLoop, ConfirmationText) {
  EXPECT_STREQ(kRetirementConfirmation, "CORRECT=PRESS RETURN - REEDIT TYPE 1 AND PRESS RETURN  ");
}

// The cases differ in run mode alone: 2 gives the prompt that leads to the subjects menu, 1 the
// prompt that continues a total analysis. The expected text ends in 1 because the test device
// shows the typed answer on its screen.
TEST(DeskcOptionLoop, OptionBlockTextsRulesAndPrompt) {
  struct Case {
    float run_mode;
    std::string expected;
  };
  const std::string r79(79, '-');
  const std::string deskc_menu = "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):... ";
  const std::string cont = "Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... ";
  const std::string opts6 =
      "OPTIONS:              1. Enter ALL Information\n"
      "--------              2. Print Detailed Illustration\n"
      "                      3. Exit to MAIN MENU (Not Saving New Data)\n";
  const Case cases[] = {
      {2, r79 + "\n" + opts6 + r79 + "\n" + deskc_menu + "1\n"},
      {1, r79 + "\n" + opts6 + r79 + "\n" + cont + "1\n"},
  };
  for (const Case& c : cases) {
    // Gives 62 or 61, so a failure names its run mode.
    SCOPED_TRACE(60 + static_cast<int>(c.run_mode));
    LoopFixture f(DeskcProfile(), {"1"});
    f.prog.ctl.run_mode() = c.run_mode;
    FakePages pages(6, kPlanningProgramOptions);
    EXPECT_EQ(RunFlow(f.loop.OptionBlock(pages)).exit_status, kEntry);
    EXPECT_EQ(f.dev.screen(), c.expected);
  }
}

TEST(DeskcOptionLoop, OptionThreeLeavesWithoutSavingForTheMainMenu) {
  LoopFixture f(DeskcProfile());
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 2;
  FakePages pages(6, kPlanningProgramOptions);
  Outcome out = RunFlow(f.loop.Route(pages, 3));
  EXPECT_EQ(out, ChainOf("KOVEXM"));
  // The pages log each save they are asked for, so an empty log shows that neither the shared
  // files nor the module's own file was written.
  EXPECT_EQ(pages.log, "");
  EXPECT_FALSE(Contains(f.dev.screen(), "Saving"));
  EXPECT_TRUE(Contains(f.dev.screen(), "\n\n\n  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----\n"));
  ControlRecord written = ReadControl(f.store);
  // Run mode 7 replaces the 1 set above, while the selected module stays 2; it is not cleared on
  // this way out.
  EXPECT_EQ(written.run_mode(), 7);
  EXPECT_EQ(written.selected_module(), 2);
}

TEST(DeskcOptionLoop, DeskcSavesSharedFilesThenItsOwnWithTwoMessages) {
  // The two messages differ in their spacing alone, which is enough for Contains to tell them
  // apart.
  const std::string first = "   ---- Saving Data to Data Files - Wait for Menu Screen  ----";
  const std::string second = "  ----  Saving Data to Data Files - Wait for Menu Screen  ----";
  struct Case {
    float mode_flag;
    const char* log;
  } cases[] = {{4, "shared;save;"}, {1, "shared;save;"}, {-1, "save;"}, {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode_flag);
    LoopFixture f(DeskcProfile());
    f.prog.ctl.mode_flag() = c.mode_flag;
    f.prog.ctl.run_mode() = 2;
    f.prog.ctl.selected_module() = 6;
    FakePages pages(6, kPlanningProgramOptions);
    // 9 is not on the option list. It saves whatever the mode flag allows and comes back to the
    // summary instead of moving on.
    EXPECT_EQ(RunFlow(f.loop.Route(pages, 9)).exit_status, kSummaryAgain);
    EXPECT_EQ(pages.log, c.log);
    EXPECT_EQ(Contains(f.dev.screen(), first), c.mode_flag > 0);
    EXPECT_EQ(Contains(f.dev.screen(), second), c.mode_flag != 0);
  }
  // In a total analysis module 7 is set before the save and DESKD follows.
  LoopFixture f(DeskcProfile());
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 6;
  FakePages pages(6, kPlanningProgramOptions);
  EXPECT_EQ(RunFlow(f.loop.SaveAndContinue(pages, 0)), ChainOf("DESKD"));
  // Read from the file, not from memory: DESKD learns which module to start from this record.
  EXPECT_EQ(ReadControl(f.store).selected_module(), 7);
}

TEST(DeskcOptionLoop, FailedSaveShowsTheSummaryAgainAndKeepsTheModule) {
  LoopFixture f(DeskcProfile());
  f.prog.ctl.mode_flag() = 4;
  f.prog.ctl.run_mode() = 1;
  f.prog.ctl.selected_module() = 6;
  FakePages pages(6, kPlanningProgramOptions);
  // Makes the pages report a failed save. The profile selects module 7 ahead of the save, so the
  // module must be 6 again afterwards, and no control record may be written for a program that is
  // not going to start.
  pages.save_ok = false;
  EXPECT_EQ(RunFlow(f.loop.Route(pages, 0)).exit_status, kSummaryAgain);
  EXPECT_EQ(f.prog.ctl.selected_module(), 6);
  EXPECT_FALSE(Contains(f.dev.screen(), "Loading Selected"));
  EXPECT_FALSE(f.dir.Exists(kControlFile.name));
}

// Type 1 names the laser printer and 3 the regular one. The answer 1 cancels, so the dialog ends
// on a cleared screen with nothing printed and the summary is due again.
TEST(DeskcOptionLoop, PrintDialogTextsByPrinterType) {
  struct Case {
    int module;
    float printer_type;
    std::string title, printer;
    size_t rule;
  } cases[] = {
      {6, 1, "KOVEX - RETIREMENT PLANNING - REGULAR MODE", "LASER PRINTER", 78},
      {6, 3, "KOVEX - RETIREMENT PLANNING - REGULAR MODE", "REGULAR PRINTER", 78},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module * 10 + static_cast<int>(c.printer_type));
    LoopFixture f(DeskcProfile(), {"1"});
    f.prog.ctl.mode_flag() = 4;
    f.prog.ctl.printer_type() = c.printer_type;
    FakePages pages(c.module, kPlanningProgramOptions);
    EXPECT_EQ(RunFlow(f.loop.PrintDialog(pages)).exit_status, kSummaryAgain);
    std::string want = "\f";
    want += DialogText(c.title, c.printer, c.rule);
    want += "1\n\f";
    EXPECT_EQ(f.dev.screen(), want);
    EXPECT_TRUE(f.dev.printed().empty());
    EXPECT_TRUE(f.dev.printouts().empty());
  }
}

}  // namespace
}  // namespace kovex
