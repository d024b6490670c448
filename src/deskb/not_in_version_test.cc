/*
 * Drives DESKB's one screen in-process from a prepared control record, then checks the program it
 * hands on to, the control values left on file and the complete screen text. With a first value of
 * 1 the third goes from 5 to 6 and DESKC follows; with 2 it goes to 0 and KOVEXM follows.
 */
#include "deskb/not_in_version.h"

#include <gtest/gtest.h>

#include "common/control_record.h"
#include "common/program.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using Values = std::array<float, 10>;

struct Case {
  Outcome (*run)(Console&, DataStore&);
  Values start;
  const char* heading;
  const char* program;
  Values written;
};

TEST(NotInVersion, ScreenAndWhereItGoes) {
  const Case cases[] = {
      // DESKB: a total analysis goes on to module 6; otherwise to the menu.
      {RunDeskb, {1, 0, 5, 0, 55, 66, 4, 0, 99, 1}, "EDUCATION EXPENSE PLANNING", "DESKC",
       {1, 0, 6, 0, 55, 66, 4, 0, 99, 1}},
      {RunDeskb, {2, 0, 5, 5, 55, 66, 0, 0, 99, 0}, "EDUCATION EXPENSE PLANNING", "KOVEXM",
       {2, 0, 0, 5, 55, 66, 0, 0, 99, 0}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    DataStore store(dir.path());
    ControlRecord start;
    start.value = c.start;
    // WriteControl's result tests false on success, so a record that could not be written ends the
    // test before the program runs.
    ASSERT_FALSE(WriteControl(store, start));
    TestDevice dev({""});
    Console con(dev);
    Outcome o = c.run(con, store);
    EXPECT_EQ(o.program, c.program) << c.heading;
    EXPECT_EQ(ReadControl(store).value, c.written) << c.heading;
    const std::string rule(78, '-');
    EXPECT_EQ(dev.screen(), "\f" + rule + "\n" + PlannerTitle(start) + "\n" + rule + "\n" + c.heading + "\n" +
                                std::string(std::string(c.heading).size(), '-') +
                                "\n\n   This Module is Not Part of this Version of the Planner.\n\n\n" + rule +
                                "\nPress Return to Continue:.... \n");
  }
}

}  // namespace
}  // namespace kovex
