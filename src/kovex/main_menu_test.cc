/*
 * Plays typed answers through KOVEX's two menus and checks the screens, the outcome and the
 * control record left on disk. A session is given a record, or none for a first start, then its
 * answers, and is inspected after the run. When the answers run out at a prompt the outcome stays
 * empty, which lets a test stop in the middle of a menu. Records are compared whole, so a field
 * changed by mistake fails the test too.
 */
#include "kovex/main_menu.h"

#include <gtest/gtest.h>

#include "common/control_record.h"
#include "kovex/kovex_fixture.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

TEST(Kovex, StartingPlanningWritesTheRecordAndChainsToKovexm) {
  struct Case {
    const char* answer;
    float mode_flag;
  };
  for (const Case& c : {Case{"1", 4}, Case{"2", 0}}) {
    KovexSession k;
    // The fields StartPlanning resets begin with other values, so a missed reset shows. The disk
    // set-up is left at 0, two disks, and must not turn into the first-start 5.
    k.Control(ControlOf({.run_mode = 7,
                         .presentation_flag = 1,
                         .selected_module = 6,
                         .value5 = 55,
                         .value6 = 66,
                         .return_code = 3,
                         .value9 = 99,
                         .printer_type = 1}));
    k.RunAsFarAsAnswersGo({c.answer});
    ASSERT_TRUE(k.outcome);
    EXPECT_EQ(k.outcome->program, "KOVEXM");
    EXPECT_EQ(
        k.Ctl().value,
        ControlOf(
            {.run_mode = 2, .value5 = 55, .value6 = 66, .mode_flag = c.mode_flag, .value9 = 99, .printer_type = 1})
            .value)
        << c.answer;
  }
}

TEST(Kovex, FirstStartIsOneDiskAndRegularPrinter) {
  KovexSession k;
  // No record exists yet. The answers open the utilities menu, go back with Return and start
  // demonstration mode, which is what writes the record.
  k.RunAsFarAsAnswersGo({"3", "", "2"});
  EXPECT_NE(k.dev.screen().find("      PRINTER SET-UP FOR: REGULAR PRINTER\n      DISK SET-UP FOR:    ONE DISK\n"),
            std::string::npos);
  EXPECT_EQ(k.Ctl().value, ControlOf({.run_mode = 2, .disk_setup = 5}).value);
}

TEST(Kovex, UtilitiesSetPrinterAndDisksAndPersistThem) {
  KovexSession k;
  k.Control(ControlOf({.run_mode = 7, .disk_setup = 5, .mode_flag = 4, .return_code = 3}));
  // Each choice is saved as it is made, so both are on disk although planning was never started;
  // run mode 7 and return code 3 stay as they were.
  k.RunAsFarAsAnswersGo({"3", "2", "4"});  // laser printer, two disks; the answers run out
  EXPECT_FALSE(k.outcome);
  EXPECT_EQ(k.Ctl().value, ControlOf({.run_mode = 7, .mode_flag = 4, .return_code = 3, .printer_type = 1}).value)
      << "kept at once";
  EXPECT_NE(k.dev.LastScreen().find("LASER PRINTER\n      DISK SET-UP FOR:    TWO DISKS"), std::string::npos);

  KovexSession again;
  again.Control(k.Ctl());
  // The second session starts from the first one's record, sets the regular printer and one disk,
  // then starts regular planning, which resets run mode to 2 and return code to 0.
  again.RunAsFarAsAnswersGo({"3", "1", "3", "", "1"});
  EXPECT_EQ(again.Ctl().value, ControlOf({.run_mode = 2, .disk_setup = 5, .mode_flag = 4}).value);
}

TEST(Kovex, OtherAnswersShowTheMenuAgainAndFourLeaves) {
  KovexSession k;
  k.Control(ControlOf({.run_mode = 7, .selected_module = 3, .disk_setup = 5, .mode_flag = 4, .return_code = 3}));
  const Record before = k.dir.Bytes("OPNS.CTR");
  // Return, 7 and 1.5 each bring the menu back, so with the first showing it is drawn four times
  // before 4 leaves.
  k.RunAsFarAsAnswersGo({"", "7", "1.5", "4"});
  ASSERT_TRUE(k.outcome);
  EXPECT_EQ(k.outcome->kind, Outcome::Kind::kEnd);
  EXPECT_EQ(k.outcome->exit_status, 0);
  size_t menus = 0;
  for (const std::string& s : k.dev.Screens()) menus += s.find("PLANNING MAIN MENU:\n---") != std::string::npos;
  EXPECT_EQ(menus, 4u);
  EXPECT_EQ(k.dir.Bytes("OPNS.CTR"), before) << "leaving writes nothing";
}

}  // namespace
}  // namespace kovex
