// DESKC at the screens it shares with the other programs: its module
// dispatch, its subjects menu (the family's) and its way back.
#include "deskc/deskc_program.h"

#include <gtest/gtest.h>

#include "testing/spine_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

const SpineFamily kDeskc{DeskcProfile, nullptr, false};
const char* const kLoading = "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
const char* const kDelete = "  ----  Preparation to Delete Files - Wait for Instruction Screen  ----";

TEST(DeskcSpine, ModuleDispatch) {
  struct Case {
    float module;
    const char* where;
  };
  const Case cases[] = {
      {1, "DESKA"},   {2, "DESKA"},   {3, "DESKA"},   {4, "DESKA"},    {5, "DESKB"},    {6, "own"},
      {7, "DESKD"},   {8, "DESKD"},   {9, "DESKD"},   {10, "DESKD"},   {11, "KOVEXM"},  {0, "menu"},
      {-3, "menu"},   {2.5f, "menu"}, {5.5f, "menu"}, {10.4f, "menu"},
  };
  for (const Case& c : cases) {
    SpineResult r = Dispatch(kDeskc, c.module, c.where);
    const bool eleven = c.module == 11;
    EXPECT_EQ(Contains(r.screen, kLoading), !eleven) << c.module;
    EXPECT_EQ(Contains(r.screen, kDelete), eleven) << c.module;
    EXPECT_EQ(r.before_leaving, 0);
  }
}

TEST(DeskcSpine, SubjectsMenuAnswers) {
  const MenuCase cases[] = {
      {"12", "menu", 2, 12, false},   {"", "KOVEXM", 7, 0, true},   {"1", "DESKA", 1, 1, true},
      {"11", "KOVEXM", 2, 11, true}, {"-3", "menu", 2, -3, true}, {"2.5", "menu", 2, 2.5f, true},
  };
  for (const MenuCase& c : cases) CheckMenuAnswer(kDeskc, c);
}

// Message, run mode 7, KOVEXM; the selected module stays.
TEST(DeskcSpine, WayBack) {
  CheckPlanningWayBack(kDeskc);
  CheckFailedWayBack(kDeskc);
}

}  // namespace
}  // namespace kovex
