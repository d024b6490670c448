#include "common/program.h"

#include <gtest/gtest.h>

#include "common/module_registry.h"
#include "testing/spine_fixture.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// A profile made for the test: the spine's own behaviour, whatever program
// it serves (each program's dispatch, menu and way back are tested beside
// the program, on testing/spine_fixture.h).
ProgramProfile SmallProfile() {
  ProgramProfile p;
  p.name = "TEST";
  p.menu_heading = "PLANNING SUBJECTS MENU:";
  p.return_to = kMenuProgram;
  return p;
}
const SpineFamily kSmall{SmallProfile};

TEST(TitleLine, ByPresentationFlagModeFlagAndRunMode) {
  struct Case {
    float run_mode, presentation, mode;
    const char* title;  // nullptr: no title at all
  };
  const Case cases[] = {
      {2, 0, 4, "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE"},
      {2, 0, 1, "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE"},
      {2, 0, -1, "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE"},
      {2, 0, 0, "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE"},
      {2, 1, 4, "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE -AUTOMATIC PRESENTATION"},
      {2, 2, 0, "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE"},
      {5, 1, 4, nullptr},
  };
  for (const Case& c : cases) {
    SpineFixture f(kSmall, {});
    f.program.ctl.run_mode() = c.run_mode;
    f.program.ctl.presentation_flag() = c.presentation;
    f.program.ctl.mode_flag() = c.mode;
    f.Run([&f] { return f.program.SubjectsMenu(); });
    const std::string rule(78, '-');
    std::string want = c.title ? rule + "\n" + c.title + "\n" + rule + "\n" : rule + "\n";
    EXPECT_EQ(f.dev.LastScreen().substr(0, want.size()), want) << c.run_mode << " " << c.presentation << " " << c.mode;
    // The plain title line has no run mode 5 test.
    TestDevice dev;
    Console con(dev);
    SpineProgram p(con, f.store, kSmall);
    p.ctl = f.program.ctl;
    p.TitleLine();
    EXPECT_EQ(dev.screen(), "\f" + rule + "\n" + PlannerTitle(p.ctl) + "\n");
  }
}

TEST(ChainTo, FailedRecordWriteIsShownAndLeadsToTheMenu) {
  TempDir dir;
  DataStore store(dir.path() / "missing-folder");
  TestDevice dev({""});
  Console con(dev);
  SpineProgram p(con, store, kSmall);
  Next next = p.ChainTo("DESKA");
  ASSERT_FALSE(next.done()) << "a chain without its control record would start the target on stale values";
  EXPECT_TRUE(Contains(dev.screen(), "OPNS.CTR"));
  EXPECT_THROW(RunFlow(next), EndOfInput);
  EXPECT_TRUE(Contains(dev.LastScreen(), "PLANNING SUBJECTS MENU:"));
}

// A way back to the main menu whose control record cannot be written (a
// read-only folder) still lets the user leave: the reason is shown, Return
// is awaited, and the program stops with the status for "cannot go on".

}  // namespace
}  // namespace kovex
