// DESKA at the screens it shares with the other programs: its module
// dispatch (every number below 5 is its own), its subjects menu and its way
// back.
#include "deska/deska.h"

#include <gtest/gtest.h>

#include "testing/spine_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

const SpineFamily kDeska{DeskaProfile, nullptr, true};
const char* const kLoading = "   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
const char* const kDelete = "   ---- Preparation to Delete Files - Wait for Instruction Screen  ----";

TEST(DeskaSpine, ModuleDispatch) {
  struct Case {
    float module;
    const char* where;
  };
  // Below 5 any number counts as DESKA's own, fractions and negatives included. From 5 up only
  // whole numbers with a program match: 5.5 and 10.4 lead to the menu, not to the program of the
  // number below them.
  const Case cases[] = {
      {1, "own"},     {2, "own"},     {3, "own"},     {4, "own"},      {5, "DESKB"},       {6, "DESKC"},
      {7, "DESKD"},   {8, "DESKD"},   {9, "DESKD"},   {10, "DESKD"},   {11, "KOVEXM"},     {0, "own"},
      {-3, "own"},    {2.5f, "own"},  {5.5f, "menu"}, {10.4f, "menu"},
  };
  for (const Case& c : cases) {
    SpineResult r = Dispatch(kDeska, c.module, c.where);
    // The preparation message for 11 and the loading message otherwise.
    const bool eleven = c.module == 11;
    EXPECT_EQ(Contains(r.screen, kLoading), !eleven) << c.module;
    EXPECT_EQ(Contains(r.screen, kDelete), eleven) << c.module;
    // The save before leaving runs once even when the number stays in DESKA or ends at the menu;
    // only the way to the delete utility skips it.
    EXPECT_EQ(r.before_leaving, eleven ? 0 : 1) << "shared files are saved when leaving a module";
  }
}

TEST(DeskaSpine, SubjectsMenuAnswers) {
  // Answer 0 leaves with run mode 7 and answer 1 sets run mode 1; the others end with run mode 5.
  // An answer without a module, such as 12, is still kept as the selected module although the menu
  // comes back.
  const MenuCase cases[] = {
      {"12", "menu", 5, 12, false},   {"0", "KOVEXM", 7, 0, true}, {"1", "own", 1, 1, false},
      {"11", "KOVEXM", 5, 11, true}, {"-3", "own", 5, -3, false}, {"2.5", "own", 5, 2.5f, false},
  };
  for (const MenuCase& c : cases) CheckMenuAnswer(kDeska, c);
}

TEST(DeskaSpine, SubjectsMenuHeading) {
  SpineFixture a(kDeska, {});
  a.Run([&a] { return a.program.SubjectsMenu(); });
  const std::string rule(78, '-');
  EXPECT_TRUE(Contains(a.dev.LastScreen(), rule + "\nPLANNING MODULES MENU:\n" + std::string(22, '-') + "\n\n"));
}

// Message, run mode 7, KOVEXM; the selected module stays.
TEST(DeskaSpine, WayBack) {
  CheckPlanningWayBack(kDeska);
  CheckFailedWayBack(kDeska);
}

TEST(DeskaSpine, FailedSaveBeforeLeavingShowsTheMenuInsteadOfHandingOver) {
  // Module 3 is DESKA's own and 6 is DESKC's, so the failed save is seen to stop both kinds of
  // dispatch.
  for (float module : {3.0f, 6.0f}) {
    SpineFixture f(kDeska, {});
    f.program.fail_before_leaving = true;
    f.program.ctl.selected_module() = module;
    SpineResult r = f.Run(f.program.ModuleDispatch());
    EXPECT_EQ(r.where, "menu") << module;
    EXPECT_FALSE(r.written.has_value()) << "no hand-over, so no control record";
  }
}

}  // namespace
}  // namespace kovex
