// The subjects menu of each of the programs that carry it, run as a
// program: answers 12, 0, 1, 11, a negative and a fractional one. The chain
// targets are recorders. DESKA and DESKC are skipped until they are built.
#include <gtest/gtest.h>

#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

struct Case {
  const char* answer;
  const char* program;     // the program started, or "" for none
  float run_mode;          // as it was started (when one was)
  float selected;          //
  size_t menus;            // subjects menus shown in the run
};

void RunMenuCases(const char* menu_program, const char* heading, ControlRecord start, const std::vector<Case>& cases) {
  if (!e2e::Built(menu_program)) GTEST_SKIP() << menu_program << " is not built yet";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(menu_program) + " answer '" + c.answer + "'");
    e2e::Session s;
    s.UseReal(menu_program);
    s.PutControl(start);
    e2e::Result r = s.Run(menu_program, std::vector<std::string>{c.answer});
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.Count(heading), c.menus) << r.screen;
    std::vector<e2e::Started> starts = s.Starts();
    if (std::string(c.program).empty()) {
      EXPECT_TRUE(starts.empty()) << starts.front().program;
      EXPECT_NE(r.status, 0) << "the answers ran out";
      continue;
    }
    ASSERT_EQ(starts.size(), 1u) << r.screen;
    EXPECT_EQ(starts[0].program, c.program);
    EXPECT_EQ(starts[0].ctl.run_mode(), c.run_mode);
    EXPECT_EQ(starts[0].ctl.selected_module(), c.selected);
    EXPECT_EQ(starts[0].ctl.value[4], 55);
    EXPECT_EQ(starts[0].ctl.value[5], 66);
    EXPECT_EQ(starts[0].ctl.value[8], 99);
  }
}

// Demonstration mode, so that the planning programs read no data file.
const ControlRecord kStart = ControlOf({.run_mode = 2, .disk_setup = 5, .value5 = 55, .value6 = 66, .value9 = 99});

TEST(SubjectsMenus, Kovexm) {
  RunMenuCases("KOVEXM", "PLANNING SUBJECTS MENU:", kStart,
               {
                   {"12", "", 0, 0, 2},
                   {"", "KOVEX", 7, 0, 1},  // one disk: straight back to KOVEX
                   {"1", "DESKA", 1, 2, 1},
                   {"11", "", 0, 0, 1},     // the delete instructions wait for an answer
                   {"-3", "", 0, 0, 2},
                   {"2.5", "", 0, 0, 2},
               });
}

TEST(SubjectsMenus, Deska) {
  RunMenuCases("DESKA", "PLANNING MODULES MENU:", kStart,
               {
                   {"12", "", 0, 0, 2},
                   {"", "KOVEXM", 7, 0, 1},
                   {"11", "KOVEXM", 2, 11, 1},
                   {"-3", "", 0, 0, 2},  // DESKA's own routing shows its menu again
                   {"2.5", "", 0, 0, 2},
               });
}

TEST(SubjectsMenus, Deskc) {
  RunMenuCases("DESKC", "PLANNING SUBJECTS MENU:", kStart,
               {
                   {"12", "", 0, 0, 2},
                   {"", "KOVEXM", 7, 0, 1},
                   {"1", "DESKA", 1, 1, 1},
                   {"11", "KOVEXM", 2, 11, 1},
                   {"-3", "", 0, 0, 2},
                   {"2.5", "", 0, 0, 2},
               });
}

TEST(SubjectsMenus, Deskb) {
  RunMenuCases("DESKB", "PLANNING SUBJECTS MENU:", kStart,
               {
                   {"12", "", 0, 0, 2},
                   {"", "KOVEXM", 7, 0, 1},
                   {"1", "DESKA", 1, 1, 1},
                   {"6", "DESKC", 2, 6, 1},
                   {"11", "KOVEXM", 2, 11, 1},
                   {"-3", "", 0, 0, 2},
                   {"2.5", "", 0, 0, 2},
               });
}

TEST(SubjectsMenus, DeskaAnswerOneStartsTheTotalAnalysisInside) {
  if (!e2e::Built("DESKA")) GTEST_SKIP() << "DESKA is not built yet";
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(kStart);
  e2e::Result r = s.Run("DESKA", std::vector<std::string>{"1"});
  EXPECT_TRUE(s.Starts().empty()) << "module 2 runs inside DESKA";
  EXPECT_EQ(r.Count("PLANNING MODULES MENU:"), 1u);
  EXPECT_EQ(s.Control().value, kStart.value) << "nothing written at the end of input";
}

}  // namespace
}  // namespace kovex
