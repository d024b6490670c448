#include "common/module_loop.h"

#include <gtest/gtest.h>

#include "common/data_store.h"
#include "common/missing_assumptions.h"
#include "common/module_registry.h"
#include "testing/option_loop_fixture.h"
#include "testing/program_session.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// A profile made for the test: the loop's own behaviour, whatever program
// it serves (the programs' option blocks, save sequences and print dialogs
// are tested beside them).
ProgramProfile SmallProfile() {
  ProgramProfile p;
  p.name = "TEST";
  p.option_prompt_for_menu = "MENU? ";
  return p;
}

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

  LoopFixture f(SmallProfile());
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

TEST(ModuleLoop, ConfirmationAnswers) {
  EXPECT_STREQ(kAssumptionsConfirmation, "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ");
  LoopFixture f(SmallProfile(), {"1", "", "2", "0", "1.5"});
  EXPECT_TRUE(ReeditRequested(f.con, kAssumptionsConfirmation));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(ReeditRequested(f.con, kAssumptionsConfirmation));
  EXPECT_TRUE(Contains(f.dev.screen(), "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  1\n"));
}

// Where an option answer leads on a profile with no save sequence: 1 the
// entry pages, 2 the print dialog, any other but 0 and 3 the summary again,
// nothing saved.
TEST(ModuleLoop, RoutingOfTheOptionAnswer) {
  struct Case {
    float answer;
    int exit;  // the flow's end code
  } cases[] = {{1, kEntry}, {7, kSummaryAgain}, {-1, kSummaryAgain}, {1.5f, kSummaryAgain}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    LoopFixture f(SmallProfile());
    f.prog.ctl.run_mode() = 2;
    FakePages pages(kCapitalNeedsModule, kPlanningProgramOptions);
    EXPECT_EQ(RunFlow(f.loop.Route(pages, c.answer)).exit_status, c.exit);
    EXPECT_EQ(pages.log, "");
  }
  LoopFixture f(SmallProfile(), {"1"});
  FakePages pages(kCapitalNeedsModule, kPlanningProgramOptions);
  EXPECT_EQ(RunFlow(f.loop.Route(pages, 2)).exit_status, kSummaryAgain) << "the print dialog, cancelled";
  EXPECT_TRUE(Contains(f.dev.screen(), "MODULE PRINT ILLUSTRATION ITEMS:"));
}

}  // namespace
}  // namespace kovex
