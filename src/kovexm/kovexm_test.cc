/*
 * Plays typed answers through KOVEXM's delete utility, disk change screens and way out, and checks
 * the screens, the files and the control record. Session tests store a control record first,
 * because Start routes on it. The failure tests build the store, device and program themselves and
 * enter at one screen method, so no record is read and they set ctl directly where it matters.
 * When the answers run out at a prompt, a session leaves its outcome empty, while a direct RunFlow
 * throws EndOfInput.
 */
#include "kovexm/kovexm.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "kovexm/delete_marker.h"
#include "kovexm/kovexm_fixture.h"
#include "testing/memory_disk.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


const std::string kRule(78, '-');
const std::string kRegular = "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE";

TEST(Kovexm, DeleteMarkerBytes) {
  EXPECT_EQ(DeleteMarker(), (Record{0, 0, 0, 0, ' ', ' ', ' ', ' ', ' ', ' '}));
}

TEST(Kovexm, ScreensOfTheUtilityAndTheDiskOptions) {
  KovexmSession m;
  // Two disks: options screen, option 2 (disk change, return variant), 1 back
  // to the menu, 11, cancel the delete.
  m.Control(ControlOf({.run_mode = 7, .mode_flag = 4}));
  // Run mode 7 with disk set-up 0 makes Start open the options screen. disk_pass is still 0 there,
  // so option 2 gets the return variant of the disk change screen. The four answers give five
  // screens: options, disk change, subjects menu, instructions and the subjects menu again, which
  // finds no answer left.
  m.RunAsFarAsAnswersGo({"2", "1", "11", ""});
  std::vector<std::string> s = m.dev.Screens();
  ASSERT_GE(s.size(), 4u);
  // The typed answer is echoed, so the 2 and its line end belong to the expected text.
  EXPECT_EQ(s[0], kRule + "\n" + kRegular + "\n" + kRule +
                      "\nCHANGE PROGRAM DISK OPTIONS\n" + std::string(27, '-') +
                      "\n\n      1. Exit Program Only\n\n"
                      "      2. For FINANCIAL PLANNING MAIN MENU (On DISK #1)\n\n\n" +
                      kRule + "\nChoose OPTION Desired or Just Press Return to CANCEL:............... 2\n");
  EXPECT_EQ(s[1], kRule + "\n" + kRegular + "\n" + kRule + "\nReturn to MAIN MENU Instructions\n" +
                      std::string(32, '-') + "\n\n    Remove Disk# 2 and Replace with Disk# 1\n\n\n" + kRule +
                      "\nReady? (If Not, Type 1 & Press Return) - Press Return to Continue:.... 1\n");
  EXPECT_NE(s[2].find("PLANNING SUBJECTS MENU:"), std::string::npos);
  // The cancel at the instructions shows the subjects menu, where the run ends.
  ASSERT_EQ(s.size(), 5u);
  EXPECT_NE(s[4].find("PLANNING SUBJECTS MENU:"), std::string::npos);
  EXPECT_EQ(s[3],
            kRule + "\n" + kRegular + "\n" + kRule + "\nDELETE FILES INSTRUCTIONS\n" + std::string(25, '-') +
                "\n\n\n   If You Elect to Delete ALL Files, ALL Data will be Erased.\n\n"
                "   Make SURE this is what you want to do!\n\n\n\n" +
                kRule +
                "\nType 1 and Press Return to DELETE ALL DATA FILES or\n"
                "                        Just Press Return to CANCEL and Return to MENU:.... \n");
}

// Two disks, confirmed at every step: disk #2 erased, disk change screen,
// instructions again, disk #1 erased, back to KOVEX.
TEST(Kovexm, TwoDiskDeleteFlow) {
  KovexmSession m;
  m.dir.Put("KVXA2.DAT", {1});
  m.Control(ControlOf({.run_mode = 2, .selected_module = 11, .mode_flag = 4}));
  // The first 1 erases with disk_pass 0, which then becomes 2, and the disk change screen turns it
  // into 1. Return there leads to the instructions again, and the second 1 erases with disk_pass
  // 1, which ends in the way back instead of another disk change.
  m.RunAsFarAsAnswersGo({"1", "", "1"});
  ASSERT_EQ(m.outcome, ChainOf("KOVEX"));
  std::string all = m.dev.screen();
  auto count = [&](const std::string& t) {
    size_t n = 0;
    for (size_t p = all.find(t); p != std::string::npos; p = all.find(t, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("DELETE FILES INSTRUCTIONS"), 2u);
  EXPECT_EQ(count("----- DELETE DATA FILES IN-PROCESS - WAIT FOR MENU SCREEN -----"), 2u);
  // The heading's underline is part of the search text, so only the delete variant of the disk
  // change screen counts, and it must come up once.
  EXPECT_EQ(count("Prepare to Delete Data from DISK# 1\n" + std::string(35, '-') + "\n"), 1u);
  EXPECT_EQ(m.dev.LastScreen(), "\n\n\n  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----\n");
  // The way back started from run mode 2, so it showed its message, set run mode 7 and cleared
  // module 11; return code 3 tells KOVEX that control came back.
  EXPECT_EQ(m.Ctl().value, ControlOf({.run_mode = 7, .mode_flag = 4, .return_code = 3}).value);
  EXPECT_FALSE(m.dir.Exists("KVXA2.DAT"));
}

TEST(Kovexm, ReadyAnswerOneAfterTheFirstErasureKeepsDiskOne) {
  KovexmSession m;
  // Erase disk #2, then at "Ready?" type 1: the subjects menu, disk pass 0,
  // so 11 there starts over with the first erasure.
  m.Control(ControlOf({.run_mode = 2, .selected_module = 11, .mode_flag = 4}));
  // DiskChangeScreen looks at answer 1 before it looks at disk_pass, so the user gets the subjects
  // menu even though disk #1 is due.
  m.RunAsFarAsAnswersGo({"1", "1"});
  EXPECT_FALSE(m.outcome);
  EXPECT_NE(m.dev.LastScreen().find("PLANNING SUBJECTS MENU:"), std::string::npos);
}

TEST(Kovexm, MarkerThatCannotBeWrittenIsShownAndNothingIsTakenAsErased) {
  TempDir dir;
  // The folder does not exist, so writing the marker fails and DataDeletion returns before it
  // tries to delete anything.
  DataStore store(dir.path() / "missing-folder");
  // The 1 confirms the deletion and the empty answer is the Return awaited at the error. The
  // subjects menu then has no answer, hence EndOfInput.
  TestDevice dev({"1", ""});
  Console con(dev);
  Kovexm k(con, store);
  // With one disk a successful erasure would go straight to the way back, so the absence of its
  // message shows that the failure was not passed over.
  k.ctl.disk_setup() = 5;
  EXPECT_THROW(RunFlow([&k] { return k.DeleteFilesInstructions(); }), EndOfInput);
  EXPECT_NE(dev.screen().find("DEL.DAT"), std::string::npos);
  EXPECT_EQ(dev.screen().find("Returning to PLANNING MAIN MENU"), std::string::npos);
  EXPECT_NE(dev.LastScreen().find("PLANNING SUBJECTS MENU:"), std::string::npos);
}

// A data file that cannot be deleted: the failure is shown and the subjects
// menu follows; neither the disk change screens nor the way back take the
// erasure as done.
TEST(Kovexm, AFailedDeletionIsShownAndNothingIsTakenAsErased) {
  // Both set-ups are run because a successful erasure leads to different places: 0 to the disk
  // change screen, 5 to the way back. Neither may appear after a failure.
  for (float disks : {0.0f, 5.0f}) {
    MemoryDisk disk;
    DataStore store(disk.folder(), disk);
    disk.Put("KVXA2.DAT", {1});
    // Failing unlink alone lets the marker be written, so the run gets as far as the deletion
    // itself.
    disk.Fail("unlink", EACCES);
    TestDevice dev({"1", ""});
    Console con(dev);
    Kovexm k(con, store);
    k.ctl.disk_setup() = disks;
    EXPECT_THROW(RunFlow([&k] { return k.DeleteFilesInstructions(); }), EndOfInput);
    EXPECT_NE(dev.screen().find("Could not delete "), std::string::npos) << disks;
    EXPECT_EQ(dev.screen().find("Prepare to Delete Data from DISK# 1"), std::string::npos) << disks;
    EXPECT_EQ(dev.screen().find("Returning to PLANNING MAIN MENU"), std::string::npos) << disks;
    EXPECT_NE(dev.LastScreen().find("PLANNING SUBJECTS MENU:"), std::string::npos) << disks;
    // Had the error not waited for Return, the empty answer would have gone to the subjects menu
    // instead.
    EXPECT_EQ(dev.answers_left(), 0u) << "Return was awaited at the failure";
  }
}

TEST(Kovexm, LeavingWritesTheRecordBeforeTheBanner) {
  KovexmSession m;
  m.Control(ControlOf({.run_mode = 7,
                       .presentation_flag = 1,
                       .selected_module = 6,
                       .value5 = 5,
                       .value6 = 6,
                       .mode_flag = 4,
                       .return_code = 3,
                       .value9 = 9,
                       .printer_type = 1}));
  // Run mode 7 and two disks open the options screen, where 1 leaves the system. Of the stored
  // fields, LeaveSystem clears only the module, here 6, and the return code, here 3.
  m.RunAsFarAsAnswersGo({"1"});
  ASSERT_TRUE(m.outcome);
  EXPECT_EQ(m.outcome->kind, Outcome::Kind::kEnd);
  EXPECT_EQ(m.outcome->exit_status, 0);
  EXPECT_EQ(m.Ctl().value, ControlOf({.run_mode = 7,
                                      .presentation_flag = 1,
                                      .value5 = 5,
                                      .value6 = 6,
                                      .mode_flag = 4,
                                      .value9 = 9,
                                      .printer_type = 1})
                               .value);
  std::string last = m.dev.LastScreen();
  // The screen is cleared before the banner, so the border comes first: 40 stars with 39 blanks
  // between them make 79 columns.
  EXPECT_EQ(last.substr(0, 79), "* * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * *");
  // The line ends on both sides make sure the restart hint stands on a line of its own and is the
  // last thing on the screen.
  const std::string restart = "\n (Use Disk #1 and Type KOVEX & Press Return to Restart Program at MAIN MENU)\n";
  EXPECT_EQ(last.substr(last.size() - restart.size()), restart);
}

// A record that cannot be written on the way out: the reason is shown and
// Return awaited, and the program ends with status 74 instead of the banner
// that would clear the reason away and report a good end.
TEST(Kovexm, LeavingWithARecordThatCannotBeWrittenShowsWhyAndEndsWith74) {
  MemoryDisk disk;
  DataStore store(disk.folder(), disk);
  // Saving the control record depends on a rename, so this makes the write fail; EROFS supplies
  // the "Read-only file system" in the message below.
  disk.Fail("rename", EROFS);
  TestDevice dev({""});
  Console con(dev);
  Kovexm k(con, store);
  // LeaveSystem runs in full while the argument is evaluated, including the message and the wait
  // for Return; RunFlow only turns its final step into an outcome.
  const Outcome o = RunFlow(k.LeaveSystem());
  EXPECT_EQ(o, (Outcome{Outcome::Kind::kEnd, {}, 74}));
  EXPECT_EQ(dev.answers_left(), 0u) << "Return was awaited at the reason";
  EXPECT_EQ(dev.LastScreen().find("Restart Program"), std::string::npos);
  const std::string end = "   *** Could not save OPNS.CTR: Read-only file system\n"
                          "   *** The planner cannot go on without it and stops here.\n"
                          "   Press Return to Continue:...... \n";
  ASSERT_GE(dev.screen().size(), end.size());
  // Comparing the tail of the output also proves that nothing was printed after the prompt.
  EXPECT_EQ(dev.screen().substr(dev.screen().size() - end.size()), end);
  // The failed save must not leave a record under the final name.
  EXPECT_FALSE(disk.Bytes("OPNS.CTR"));
}

}  // namespace
}  // namespace kovex
