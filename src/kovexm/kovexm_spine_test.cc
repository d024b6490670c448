// KOVEXM at the screens it shares with the planning programs: its module
// dispatch, its subjects menu and its way back, which ends here.
#include "kovexm/kovexm.h"

#include <gtest/gtest.h>

#include "testing/spine_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

const SpineFamily kKovexm{KovexmProfile, PutKovexmSteps, false};
const char* const kLoading = "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";

// For every module number and for numbers that match no module. KOVEXM's
// own steps take a total analysis to its first module before the dispatch;
// one handed to the dispatch as it stands goes to DESKA, which holds it.
TEST(KovexmSpine, ModuleDispatch) {
  struct Case {
    float module;
    const char* where;
  };
  const Case cases[] = {
      {1, "DESKA"}, {2, "DESKA"},  {3, "DESKA"}, {4, "DESKA"}, {5, "DESKB"},    {6, "DESKC"},
      {7, "DESKD"}, {8, "DESKD"},  {9, "DESKD"}, {10, "DESKD"}, {11, "own"},    {0, "menu"},
      {-3, "menu"}, {2.5f, "menu"}, {5.5f, "menu"}, {10.4f, "menu"},
  };
  for (const Case& c : cases) {
    SpineResult r = Dispatch(kKovexm, c.module, c.where);
    // No message for its own module 11, the delete utility.
    EXPECT_EQ(Contains(r.screen, kLoading), c.module != 11) << c.module;
    EXPECT_EQ(r.before_leaving, 0);
  }
}

TEST(KovexmSpine, SubjectsMenuAnswers) {
  const MenuCase cases[] = {
      // 12: the same menu again at once, nothing written.
      {"12", "menu", 2, 12, false},
      // 0: the return path (KOVEXM's own copy chains to KOVEX).
      {"", "KOVEX", 7, 0, true, 3},
      // 1: a total analysis, straight on with its first module.
      {"1", "DESKA", 1, 2, true},
      // 11: the delete utility, in KOVEXM.
      {"11", "own", 2, 11, false},
      // A negative and a fractional answer match no module.
      {"-3", "menu", 2, -3, true},
      {"2.5", "menu", 2, 2.5f, true},
  };
  for (const MenuCase& c : cases) CheckMenuAnswer(kKovexm, c);
}

TEST(KovexmSpine, SubjectsMenuScreen) {
  SpineFixture f(kKovexm, {});
  f.Run([&f] { return f.program.SubjectsMenu(); });
  const std::string rule(78, '-');
  const std::string want = rule + "\nKOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n" + rule +
                           "\nPLANNING SUBJECTS MENU:\n-----------------------\n\n"
                           "                   1. TOTAL PERSONAL FINANCIAL ANALYSIS\n"
                           "                   2. INCOME/EXPENSE STATEMENT\n"
                           "                   3. BALANCE SHEET (Assets, Liabilities & Net Worth)\n"
                           "                   4. ECONOMIC ASSUMPTIONS (Inflation & Taxes)\n"
                           "                   5. EDUCATION EXPENSE PLANNING\n"
                           "                   6. RETIREMENT PLANNING\n"
                           "                   7. CAPITAL NEEDS (Life Insurance) PLANNING\n"
                           "                   8. INCOME PROTECTION (Disability) PLANNING\n"
                           "                   9. TAX & INFLATION IMPACT\n"
                           "                  10. RECAP OF INFORMATION\n\n"
                           "                  11. UTILITIES MENU (To Delete All Data)\n\n" +
                           rule + "\nChoose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... ";
  EXPECT_EQ(f.dev.LastScreen(), want);
}

// Started on a planning program's way back, KOVEXM passes through silently.
TEST(KovexmSpine, WayBack) {
  SpineFixture k(kKovexm, {});
  k.program.ctl.run_mode() = 7;
  k.program.ctl.selected_module() = 6;
  SpineResult r = k.Run(k.program.ReturnToMainMenu());
  EXPECT_EQ(r.where, "KOVEX");
  EXPECT_EQ(r.screen, "");
  ASSERT_TRUE(r.written);
  EXPECT_EQ(r.written->value, ControlOf({.run_mode = 7,
                                         .selected_module = 6,
                                         .disk_setup = 5,
                                         .value5 = 55,
                                         .value6 = 66,
                                         .mode_flag = 4,
                                         .return_code = 3,
                                         .value9 = 99,
                                         .printer_type = 1})
                                  .value);
  CheckFailedWayBack(kKovexm);
}

}  // namespace
}  // namespace kovex
