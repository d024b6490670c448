// The companion program KOVEX runs as a program; the programs it chains to
// are recorders.
#include <gtest/gtest.h>

#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// The start record carries leftovers of an earlier pass, among them run mode 7, module 6 and
// return code 3, so the test shows which fields KOVEX resets and which it hands on.
TEST(KovexProgram, StartsPlanningInEitherModeThroughKovexm) {
  struct Case {
    const char* answer;
    float mode_flag;
    const char* title;
  };
  // Answer 1 must give mode flag 4 and answer 2 mode flag 0; the rest of the expected record is
  // the same for both.
  for (const Case& c : {Case{"1", 4, "REGULAR MODE"}, Case{"2", 0, "DEMONSTRATION MODE"}}) {
    e2e::Session s;
    s.UseReal("KOVEX");
    s.PutControl(ControlOf({.run_mode = 7,
                            .presentation_flag = 1,
                            .selected_module = 6,
                            .disk_setup = 5,
                            .value5 = 55,
                            .value6 = 66,
                            .return_code = 3,
                            .value9 = 99,
                            .printer_type = 1}));
    e2e::Result r = s.Run("KOVEX", std::vector<std::string>{c.answer});
    EXPECT_EQ(r.status, 0) << r.errors;
    ASSERT_TRUE(s.LastStart());
    EXPECT_EQ(s.LastStart()->program, "KOVEXM");
    // The whole record is compared: run mode goes from 7 to 2, while presentation flag, module and
    // return code are left out here because their old values must not reach KOVEXM.
    EXPECT_EQ(s.LastStart()->ctl.value, ControlOf({.run_mode = 2,
                                                   .disk_setup = 5,
                                                   .value5 = 55,
                                                   .value6 = 66,
                                                   .mode_flag = c.mode_flag,
                                                   .value9 = 99,
                                                   .printer_type = 1})
                                            .value)
        << c.answer;
    EXPECT_NE(r.Screens().front().find("PLANNING MAIN MENU:"), std::string::npos);
  }
}

TEST(KovexProgram, UtilitiesSettingsSurviveTheDeleteUtility) {
  e2e::Session s;
  // Both programs are real, since one list of answers runs from KOVEX into KOVEXM and back.
  s.UseReal({"KOVEX", "KOVEXM"});
  s.Put("KVXA2.DAT", {1});
  // First start: laser printer and one disk; planning; delete all data;
  // back at the main menu the utilities show the settings kept.
  e2e::Result r = s.Run("KOVEX", {"3", "2", "", "1", "11", "1", "3", "", "4"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_FALSE(s.Exists("KVXA2.DAT"));
  EXPECT_EQ(s.Control().printer_type(), 1);
  EXPECT_EQ(s.Control().disk_setup(), 5);
  // One match for each utilities visit; settings lost in the delete would leave the second visit
  // without its match.
  EXPECT_EQ(r.Count("      PRINTER SET-UP FOR: LASER PRINTER\n      DISK SET-UP FOR:    ONE DISK\n"), 2u);
  EXPECT_EQ(r.Count("PLANNING MAIN MENU:\n---"), 4u) << "first start, after each utilities visit, after KOVEXM's return";
}

TEST(KovexProgram, LeavingEndsTheProgram) {
  e2e::Session s;
  s.UseReal("KOVEX");
  // The 9 starts nothing and brings the menu up again, hence two menus; 4 then leaves.
  e2e::Result r = s.Run("KOVEX", std::vector<std::string>{"9", "4"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.Count("PLANNING MAIN MENU:\n---"), 2u);
  EXPECT_TRUE(s.Starts().empty());
  EXPECT_FALSE(s.Exists("OPNS.CTR")) << "nothing to keep";
}

}  // namespace
}  // namespace kovex
