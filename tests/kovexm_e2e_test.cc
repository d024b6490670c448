// KOVEXM run as a program: every row of its routing table, both delete
// flows, the exit banner. The chain targets are recorders.
#include <gtest/gtest.h>

#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// These texts tell the screens apart. They are searched for as substrings and counted, so each
// must match what KOVEXM prints to the letter.
const char* const kMenu = "PLANNING SUBJECTS MENU:";
const char* const kOptions = "CHANGE PROGRAM DISK OPTIONS";
const char* const kDelete = "DELETE FILES INSTRUCTIONS";
// The disk change screen has two forms: this one is reached from the options screen, the next one
// from the deletion of data with two disks.
const char* const kReturnVariant = "Return to MAIN MENU Instructions";
const char* const kDeleteVariant = "Prepare to Delete Data from DISK# 1";
// The leading and trailing dashes and spaces are part of the text, because some tests compare the
// whole screen and not just a piece of it.
const char* const kReturning = "  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----";
const char* const kLoading = "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
const char* const kErasing = "----- DELETE DATA FILES IN-PROCESS - WAIT FOR MENU SCREEN -----";

// Two disks, regular mode, foreign values in 5, 6 and 9, laser printer.
const ControlRecord kTwoDisks =
    ControlOf({.run_mode = 2, .value5 = 55, .value6 = 66, .mode_flag = 4, .value9 = 99, .printer_type = 1});
// The same record with disk_setup 5, which the tests use for one disk; kTwoDisks leaves that field
// at its default. The values 55, 66 and 99 are there to be found unchanged in the record handed
// on.
const ControlRecord kOneDisk = ControlOf(
    {.run_mode = 2, .disk_setup = 5, .value5 = 55, .value6 = 66, .mode_flag = 4, .value9 = 99, .printer_type = 1});

// The record is taken by value, so the shared constants stay as they are, and every field but
// these two keeps its value.
ControlRecord With(ControlRecord c, float run_mode, float module) {
  c.run_mode() = run_mode;
  c.selected_module() = module;
  return c;
}

// A session whose KOVEXM is the real program. The tests make a new one for each run, so files and
// recorded starts do not carry over from one table row to the next.
struct Kovexm : e2e::Session {
  Kovexm() { UseReal("KOVEXM"); }
  // The control record has to be in place before the run, since KOVEXM chooses its first screen
  // from it.
  e2e::Result Start(ControlRecord v, std::vector<std::string> answers) {
    PutControl(v);
    return Run("KOVEXM", answers);
  }
};

// Runs that stop at a screen (the answers run out there): which screen.
TEST(KovexmRouting, RowsThatEndAtAScreen) {
  // A row is a start record and the answers typed. The run is then cut off by the end of input,
  // and the screen standing at that moment shows where the route led.
  struct Case {
    const char* row;
    ControlRecord start;
    std::vector<std::string> answers;
    const char* last_screen;  // a text of the screen where input ran out
    size_t menus;             // subjects menus shown in all
  };
  // The menu count tells a screen that is shown again from one that never changed. With "12" the
  // menu appears, refuses the answer and appears again, so 2 is expected; with "11" it appears
  // once and the delete instructions follow.
  const Case cases[] = {
      {"start, run mode 7", With(kTwoDisks, 7, 6), {}, kOptions, 0},
      {"start, run mode 7 wins over module 11", With(kTwoDisks, 7, 11), {}, kOptions, 0},
      {"start, module 11", With(kTwoDisks, 2, 11), {}, kDelete, 0},
      {"start, module 0 and run mode 2", With(kTwoDisks, 2, 0), {}, kMenu, 1},
      {"start, other values", With(kTwoDisks, 3, 12), {}, kMenu, 1},
      {"start, negative module", With(kTwoDisks, -1, -4), {}, kMenu, 1},
      {"menu, answer greater than 11", kTwoDisks, {"12"}, kMenu, 2},
      {"menu, answer 99", kTwoDisks, {"99"}, kMenu, 2},
      {"menu, answer 0 with two disks", kTwoDisks, {""}, kOptions, 1},
      {"menu, answer 11", kTwoDisks, {"11"}, kDelete, 1},
      {"dispatch, no match (negative)", kTwoDisks, {"-3"}, kMenu, 2},
      {"dispatch, no match (fractional)", kTwoDisks, {"2.5"}, kMenu, 2},
      {"options, answer 0", With(kTwoDisks, 7, 0), {""}, kMenu, 1},
      {"options, answer 3", With(kTwoDisks, 7, 0), {"3"}, kMenu, 1},
      {"options, answer 2", With(kTwoDisks, 7, 0), {"2"}, kReturnVariant, 0},
      {"disk change, answer 1", With(kTwoDisks, 7, 0), {"2", "1"}, kMenu, 1},
      {"delete instructions, Return", With(kTwoDisks, 2, 11), {""}, kMenu, 1},
      {"delete instructions, answer 2", With(kTwoDisks, 2, 11), {"2"}, kMenu, 1},
      {"data deletion, two disks", With(kTwoDisks, 2, 11), {"1"}, kDeleteVariant, 0},
      {"disk change, Return with disk pass 1", With(kTwoDisks, 2, 11), {"1", ""}, kDelete, 0},
      {"disk change, 1 after the first erasure", With(kTwoDisks, 2, 11), {"1", "1"}, kMenu, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Kovexm k;
    e2e::Result r = k.Start(c.start, c.answers);
    EXPECT_FALSE(r.timed_out);
    EXPECT_NE(r.status, 0) << "the input ran out at a prompt";
    // Only the last screen is searched, as an earlier screen of the same run may hold the text as
    // well.
    EXPECT_NE(r.LastScreen().find(c.last_screen), std::string::npos) << r.LastScreen();
    EXPECT_EQ(r.Count(kMenu), c.menus);
    // None of these routes may start another program on its way.
    EXPECT_TRUE(k.Starts().empty());
  }
}

// Runs that end by starting another program: which one, with which record.
TEST(KovexmRouting, RowsThatChain) {
  // A row that ends in a chain: the program started, the full record it found, and whether the
  // returning message was shown first.
  struct Case {
    const char* row;
    ControlRecord start;
    std::vector<std::string> answers;
    const char* program;
    ControlRecord record;  // OPNS.CTR the program was started with
    bool returning_message;
  };
  // The dispatch sets the run mode itself: "dispatch 4" starts with run mode 5 and must hand on 2.
  // Module 1 is rewritten as run mode 1 with module 2. On the way back to KOVEX the record holds
  // run mode 7 and return code 3, and a module from the start record, such as 6, is kept.
  const Case cases[] = {
      {"start, module 1: total analysis", With(kTwoDisks, 2, 1), {}, "DESKA", With(kTwoDisks, 1, 2), false},
      {"menu, answer 1", kTwoDisks, {"1"}, "DESKA", With(kTwoDisks, 1, 2), false},
      {"dispatch 2", kTwoDisks, {"2"}, "DESKA", With(kTwoDisks, 2, 2), false},
      {"dispatch 3", kTwoDisks, {"3"}, "DESKA", With(kTwoDisks, 2, 3), false},
      {"dispatch 4", With(kTwoDisks, 5, 0), {"4"}, "DESKA", With(kTwoDisks, 2, 4), false},
      {"dispatch 5", kTwoDisks, {"5"}, "DESKB", With(kTwoDisks, 2, 5), false},
      {"dispatch 6", kTwoDisks, {"6"}, "DESKC", With(kTwoDisks, 2, 6), false},
      {"dispatch 7", kTwoDisks, {"7"}, "DESKD", With(kTwoDisks, 2, 7), false},
      {"dispatch 8", kTwoDisks, {"8"}, "DESKD", With(kTwoDisks, 2, 8), false},
      {"dispatch 9", kTwoDisks, {"9"}, "DESKD", With(kTwoDisks, 2, 9), false},
      {"dispatch 10", kTwoDisks, {" 10 "}, "DESKD", With(kTwoDisks, 2, 10), false},
      {"dispatch after no match", kTwoDisks, {"-3", "6"}, "DESKC", With(kTwoDisks, 2, 6), false},
      // The change-program-disk path with one disk: straight back to KOVEX.
      {"start, run mode 7, one disk",
       With(kOneDisk, 7, 6),
       {},
       "KOVEX",
       ControlOf({.run_mode = 7,
                  .selected_module = 6,
                  .disk_setup = 5,
                  .value5 = 55,
                  .value6 = 66,
                  .mode_flag = 4,
                  .return_code = 3,
                  .value9 = 99,
                  .printer_type = 1}),
       false},
      {"menu, answer 0, one disk",
       kOneDisk,
       {""},
       "KOVEX",
       ControlOf({.run_mode = 7,
                  .disk_setup = 5,
                  .value5 = 55,
                  .value6 = 66,
                  .mode_flag = 4,
                  .return_code = 3,
                  .value9 = 99,
                  .printer_type = 1}),
       true},
      // Option 2 and Return at "Ready?": the return path, silent when KOVEXM
      // was started on a planning program's way back.
      {"options 2, Return, started with run mode 7",
       With(kTwoDisks, 7, 3),
       {"2", ""},
       "KOVEX",
       ControlOf({.run_mode = 7,
                  .selected_module = 3,
                  .value5 = 55,
                  .value6 = 66,
                  .mode_flag = 4,
                  .return_code = 3,
                  .value9 = 99,
                  .printer_type = 1}),
       false},
      {"options 2, Return, from the menu",
       kTwoDisks,
       {"", "2", ""},
       "KOVEX",
       ControlOf({.run_mode = 7,
                  .value5 = 55,
                  .value6 = 66,
                  .mode_flag = 4,
                  .return_code = 3,
                  .value9 = 99,
                  .printer_type = 1}),
       true},
      // Deletion with one disk, and the second erasure of two disks.
      {"data deletion, one disk",
       With(kOneDisk, 2, 11),
       {"1"},
       "KOVEX",
       ControlOf({.run_mode = 7,
                  .disk_setup = 5,
                  .value5 = 55,
                  .value6 = 66,
                  .mode_flag = 4,
                  .return_code = 3,
                  .value9 = 99,
                  .printer_type = 1}),
       true},
      {"data deletion, disk pass 1",
       With(kTwoDisks, 2, 11),
       {"1", "", "1"},
       "KOVEX",
       ControlOf({.run_mode = 7,
                  .value5 = 55,
                  .value6 = 66,
                  .mode_flag = 4,
                  .return_code = 3,
                  .value9 = 99,
                  .printer_type = 1}),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Kovexm k;
    e2e::Result r = k.Start(c.start, c.answers);
    EXPECT_EQ(r.status, 0) << r.errors;
    std::vector<e2e::Started> starts = k.Starts();
    // Has to stop the test here, because the lines below index the first start.
    ASSERT_EQ(starts.size(), 1u) << r.screen;
    EXPECT_EQ(starts[0].program, c.program);
    // Compares all values of the record, so a field that the route should have left alone is
    // checked along with the changed ones.
    EXPECT_EQ(starts[0].ctl.value, c.record.value);
    // The count must be 0 on the silent routes, so a message shown where none belongs fails too.
    EXPECT_EQ(r.Count(kReturning), c.returning_message ? 1u : 0u);
    // Only the planning programs are announced by the loading message; the rows that go back to
    // KOVEX skip this check.
    if (std::string(c.program).rfind("DESK", 0) == 0) {
      EXPECT_NE(r.LastScreen().find(std::string("\n\n\n") + kLoading + "\n"), std::string::npos);
    }
  }
}

TEST(KovexmRouting, StartedWithModuleOneShowsOnlyTheLoadingMessage) {
  Kovexm k;
  e2e::Result r = k.Start(With(kTwoDisks, 2, 1), {});
  // The whole list of screens is compared, so one extra screen fails. The last line is printed by
  // the recorder that stands in for DESKA.
  EXPECT_EQ(r.Screens(), std::vector<std::string>{std::string("\n\n\n") + kLoading + "\n[DESKA started]\n"});
}

TEST(KovexmRouting, RunModeSevenWithOneDiskShowsNothing) {
  Kovexm k;
  e2e::Result r = k.Start(With(kOneDisk, 7, 6), {});
  // The recorder's line is all the output there is: neither a menu nor a returning message comes
  // before the chain.
  EXPECT_EQ(r.screen, "[KOVEX started]\n");
  EXPECT_EQ(r.errors, "");
}

TEST(KovexmRouting, UnmatchedAnswerIsWrittenRoundedAndTheMenuComesBack) {
  Kovexm k;
  e2e::Result r = k.Start(kTwoDisks, {"2.5"});
  // 2.5 is written to the record as 3, yet DESKA is not started for module 3: the menu comes back,
  // as the routing table above shows. The match is made on the answer, not on the rounded value.
  EXPECT_EQ(k.Control().value, With(kTwoDisks, 2, 3).value);
  Kovexm n;
  n.Start(kTwoDisks, {"-40000"});
  // The stored value is limited to the 16-bit range. Wrapping would have turned -40000 into 25536.
  EXPECT_EQ(n.Control().value, With(kTwoDisks, 2, -32768).value) << "clamped, never wrapped";
}

// Compares whole names, so "GEN1.DAT" is not found in a longer name that contains it.
bool Has(const std::vector<std::string>& files, const std::string& name) {
  return std::find(files.begin(), files.end(), name) != files.end();
}

// A mixed folder: names the planner uses, OTHER.DAT, which shows that the ending alone decides,
// and files with other endings that must survive. KVXA2.BAK shares its stem with an erased file.
void PutDataFiles(e2e::Session& s) {
  for (const char* n : {"KVXA2.DAT", "KVXB2.DAT", "KVXA3.DAT", "KVX6.DAT", "GEN1.DAT", "GEN2.DAT", "GEN3.DAT",
                        "OTHER.DAT", "notes.txt", "PRINTER.TXT", "KVXA2.BAK"})
    s.Put(n, {1, 2, 3});
}

TEST(KovexmDelete, OneDiskErasesEveryDatFileAndKeepsTheRest) {
  Kovexm k;
  PutDataFiles(k);
  e2e::Result r = k.Start(With(kOneDisk, 2, 11), {"1"});
  EXPECT_EQ(r.status, 0);
  // All eight .DAT files are gone, and history.db is new: it is made during the run, before the
  // files are erased. Files() must match in this order, capitals before small letters.
  EXPECT_EQ(k.Files(), (std::vector<std::string>{"KVXA2.BAK", "OPNS.CTR", "PRINTER.TXT", "history.db", "notes.txt"}));
  EXPECT_EQ(k.Control().value, ControlOf({.run_mode = 7,
                                          .disk_setup = 5,
                                          .value5 = 55,
                                          .value6 = 66,
                                          .mode_flag = 4,
                                          .return_code = 3,
                                          .value9 = 99,
                                          .printer_type = 1})
                                   .value);
  EXPECT_EQ(r.Count(kErasing), 1u);
  EXPECT_EQ(r.Count(kDeleteVariant), 0u) << "no disk change screen with one disk";
  std::vector<std::string> screens = r.Screens();
  // The delete instructions, the erasing message and the returning message. The size is asserted
  // first because the next lines index the second and third screens.
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[1], std::string("\n\n\n") + kErasing + "\n");
  EXPECT_EQ(screens[2], std::string("\n\n\n") + kReturning + "\n[KOVEX started]\n");
}

TEST(KovexmDelete, EmptyFolderStillSucceeds) {
  Kovexm k;
  e2e::Result r = k.Start(With(kOneDisk, 2, 11), {"1"});
  // With no .DAT file to erase, no history.db appears either; only the control record is left.
  EXPECT_EQ(k.Files(), std::vector<std::string>{"OPNS.CTR"});
  // Asserted, because LastStart() is dereferenced on the next line.
  ASSERT_TRUE(k.LastStart());
  EXPECT_EQ(k.LastStart()->program, "KOVEX");
}

TEST(KovexmDelete, TwoDisksConfirmedAtEveryStep) {
  Kovexm k;
  PutDataFiles(k);
  // Menu, 11, confirm, (disk #2 erased), Return at the disk change screen,
  // confirm again, (disk #1 erased), back to KOVEX.
  e2e::Result r = k.Start(kTwoDisks, {"11", "1", "", "1"});
  // The instructions come up once for each disk, and so does the erasing message, but the disk
  // change screen stands only between the two passes.
  EXPECT_EQ(r.Count(kDelete), 2u);
  EXPECT_EQ(r.Count(kErasing), 2u);
  EXPECT_EQ(r.Count(kDeleteVariant), 1u);
  EXPECT_EQ(r.Count("    Remove Disk# 2 and Replace with Disk# 1\n"), 1u);
  // One folder plays both disks here, so the second pass finds no .DAT file left and the result is
  // the same as with one disk.
  EXPECT_EQ(k.Files(), (std::vector<std::string>{"KVXA2.BAK", "OPNS.CTR", "PRINTER.TXT", "history.db", "notes.txt"}));
  ASSERT_TRUE(k.LastStart());
  EXPECT_EQ(k.LastStart()->program, "KOVEX");
  EXPECT_EQ(k.LastStart()->ctl.value, ControlOf({.run_mode = 7,
                                                 .value5 = 55,
                                                 .value6 = 66,
                                                 .mode_flag = 4,
                                                 .return_code = 3,
                                                 .value9 = 99,
                                                 .printer_type = 1})
                                          .value);
}

TEST(KovexmDelete, CancelAfterTheFirstErasureKeepsDiskOne) {
  Kovexm k;
  PutDataFiles(k);
  // Erase disk #2, Return at the disk change screen, then cancel at the
  // instructions for disk #1: the subjects menu; here the "disk" is the same
  // folder, so what the first pass erased stays erased and the rest stays.
  e2e::Result r = k.Start(kTwoDisks, {"11", "1", "", ""});
  EXPECT_EQ(r.Count(kErasing), 1u);
  // The last, empty answer cancels at the second set of instructions, so the run ends at the
  // subjects menu with only one erasure done.
  EXPECT_NE(r.LastScreen().find(kMenu), std::string::npos);
  EXPECT_TRUE(Has(k.Files(), "notes.txt"));
  EXPECT_FALSE(Has(k.Files(), "GEN1.DAT"));
  // KOVEX is started only after the second erasure, so a cancelled deletion must not chain.
  EXPECT_TRUE(k.Starts().empty());
}

TEST(KovexmDelete, CancelKeepsEverything) {
  Kovexm k;
  PutDataFiles(k);
  // The record is written here and not through Start, so that its bytes can be read before the
  // program runs and compared afterwards.
  k.PutControl(With(kOneDisk, 2, 11));
  const std::vector<std::string> before = k.Files();
  const Record ctl_before = k.Bytes("OPNS.CTR");
  e2e::Result r = k.Run("KOVEXM", std::vector<std::string>{""});
  EXPECT_EQ(k.Files(), before);
  EXPECT_EQ(r.Count(kErasing), 0u);
  // After the cancel the subjects menu waits for an answer and the input ends. The comparison is
  // byte for byte, so even rewriting the record in another form would fail.
  EXPECT_EQ(k.Bytes("OPNS.CTR"), ctl_before) << "nothing written at the end of input";
}

TEST(KovexmExit, BannerAfterOptionOne) {
  // Start record, answers, and the record expected on disk once the program has ended without
  // starting another.
  struct Case {
    ControlRecord start;
    std::vector<std::string> answers;
    ControlRecord record;
  };
  // The first row starts at the options screen, the second gets there with Return at the menu.
  // Both keep their run mode, 7 and 2. The first loses its module 4 and the second its return code
  // 3, so both fields are cleared on this exit.
  const Case cases[] = {
      {With(kTwoDisks, 7, 4),
       {"1"},
       ControlOf({.run_mode = 7, .value5 = 55, .value6 = 66, .mode_flag = 4, .value9 = 99, .printer_type = 1})},
      {ControlOf({.run_mode = 2, .value5 = 55, .value6 = 66, .return_code = 3, .value9 = 99}),
       {"", "1"},
       ControlOf({.run_mode = 2, .value5 = 55, .value6 = 66, .value9 = 99})},
  };
  for (const Case& c : cases) {
    Kovexm k;
    e2e::Result r = k.Start(c.start, c.answers);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_TRUE(k.Starts().empty());
    EXPECT_EQ(k.Control().value, c.record.value);
    std::string banner = r.LastScreen();
    std::vector<std::string> lines;
    // Splits the banner at its line ends. `e` is set in the body before the loop step uses it, and
    // a last line without a line end stops the test instead of being dropped.
    for (size_t p = 0, e; p < banner.size(); p = e + 1) {
      e = banner.find('\n', p);
      ASSERT_NE(e, std::string::npos) << "every line ends";
      lines.push_back(banner.substr(p, e - p));
    }
    // Asserted before the fixed indexes below: 17 lines of equal width, then the restart hint,
    // whose width is not checked.
    ASSERT_EQ(lines.size(), 18u);
    for (size_t i = 0; i < 17; ++i) EXPECT_EQ(lines[i].size(), 79u) << i;
    // The top and bottom borders of the box must be the same line of stars.
    EXPECT_EQ(lines[0], lines[15]);
    EXPECT_EQ(lines[0].substr(0, 5), "* * *");
    EXPECT_NE(lines[12].find("PERSONAL FINANCIAL PLANNER"), std::string::npos);
    EXPECT_EQ(lines[16], std::string(79, '-'));
    EXPECT_EQ(lines.back(), " (Use Disk #1 and Type KOVEX & Press Return to Restart Program at MAIN MENU)");
  }
}

TEST(KovexmInput, NonNumericAnswerAsksAgain) {
  Kovexm k;
  // "six" is no number, and "1,5" is two values where one is asked for. Both are refused, and the
  // third answer is taken.
  e2e::Result r = k.Start(kTwoDisks, {"six", "1,5", "6"});
  // One continuous text is searched for, so nothing may come between a refused answer, the redo
  // message and the repeated prompt.
  EXPECT_EQ(r.Count("Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... six\n"
                    "?Redo from start\n"
                    "Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... 1,5\n"
                    "?Redo from start\n"
                    "Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... 6\n"),
            1u);
  EXPECT_EQ(r.Count(kMenu), 1u) << "the same prompt, not the menu again";
  ASSERT_TRUE(k.LastStart());
  EXPECT_EQ(k.LastStart()->program, "DESKC");
}

TEST(KovexmInput, EndOfInputStopsWithoutWriting) {
  Kovexm k;
  k.Put("GEN1.DAT", {9});
  const ControlRecord start = kTwoDisks;
  // 12 brings the menu back and "abc" repeats the prompt, so the input ends after a refused answer
  // and not at a fresh start.
  e2e::Result r = k.Start(start, {"12", "abc"});
  EXPECT_NE(r.status, 0);
  EXPECT_FALSE(r.timed_out);
  // Counting line ends checks that the end of input gives exactly one line of message.
  EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
  EXPECT_EQ(k.Control().value, start.value);
  // GEN1.DAT is still there and no history.db was made, so ending the input counts as neither a
  // choice nor a deletion.
  EXPECT_EQ(k.Files(), (std::vector<std::string>{"GEN1.DAT", "OPNS.CTR"}));
}

TEST(KovexmInput, EndOfInputEndsTheScreenLineBeforeTheMessage) {
  // At a terminal the message follows the prompt; the screen line is ended
  // first, so the message stands on a line of its own.
  Kovexm k;
  e2e::Result r = k.Start(kTwoDisks, {});
  // The prompt ends in a space, so the line end after it can only come from the program closing
  // the line.
  EXPECT_TRUE(r.screen.ends_with("PLANNING MAIN MENU:..... \n")) << r.screen;
  EXPECT_NE(r.status, 0);
}

TEST(KovexmInput, ChainedProgramGetsExactlyTheRemainingAnswers) {
  // From a file (read ahead, then given back) and from a pipe (never read
  // past the line).
  for (bool pipe : {false, true}) {
    // Both kinds of input get the same answers and must leave the same remainder, though the
    // program has to read them differently.
    Kovexm k;
    k.InputThroughPipe(pipe);
    // 1,048,576 digits. The redo message must come exactly once, which shows that the line was
    // taken as one answer and not cut into several.
    const std::string huge(1 << 20, '7');  // a line of a megabyte: not a real
    e2e::Result r = k.Start(kTwoDisks, {huge, "6", "first for DESKC", "", "second"});
    EXPECT_EQ(r.Count("?Redo from start"), 1u);
    ASSERT_TRUE(k.LastStart());
    EXPECT_EQ(k.LastStart()->program, "DESKC");
    // KOVEXM took the long line and the "6". All the rest has to reach DESKC unchanged, including
    // the empty line in the middle, which is an answer too.
    EXPECT_EQ(k.LastStart()->input_left, "first for DESKC\n\nsecond\n") << (pipe ? "pipe" : "file");
  }
}

TEST(KovexmInput, LastLineWithoutItsLineEndAndCarriageReturns) {
  // Three endings: no line end at all, a carriage return before the line end, and a refused line
  // with a carriage return followed by an unfinished last line. Each must be read as the answer 6.
  for (const char* input : {"6", "6\r\n", "x\r\n6"}) {
    Kovexm k;
    k.PutControl(kTwoDisks);
    // RunInput sends the text exactly as given; a list of answers would not let the test leave out
    // the last line end.
    e2e::Result r = k.RunInput("KOVEXM", input);
    EXPECT_EQ(r.status, 0) << input;
    ASSERT_TRUE(k.LastStart()) << input;
    EXPECT_EQ(k.LastStart()->program, "DESKC");
  }
}

TEST(KovexmChain, MissingTargetIsOneLineOnStandardError) {
  Kovexm k;
  // Takes away the recorder for DESKD, so the chain has nothing to start.
  k.Remove("DESKD");
  e2e::Result r = k.Start(kTwoDisks, {"8"});
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
  // The message must name the program that could not be started.
  EXPECT_NE(r.errors.find("DESKD"), std::string::npos);
  EXPECT_EQ(k.Control().selected_module(), 8) << "the record is written before the chain";
}

TEST(KovexmChain, ControlRecordThatCannotBeWrittenStopsTheChain) {
  Kovexm k;
  std::filesystem::create_directory(k.data() / "OPNS.CTR");  // cannot be read, nor replaced
  // The first Return answers the message about the unreadable record, 6 picks DESKC, and the last
  // Return answers the message about the failed save. That makes the two menus counted below.
  e2e::Result r = k.Run("KOVEXM", std::vector<std::string>{"", "6", ""});
  // The record is how the next program learns what to do, so a failed write has to cancel the
  // start and not just warn.
  EXPECT_TRUE(k.Starts().empty()) << "DESKC would have started on a stale record";
  EXPECT_NE(r.screen.find("Could not read OPNS.CTR: Is a directory"), std::string::npos);
  EXPECT_NE(r.screen.find("Not saved over OPNS.CTR"), std::string::npos);
  EXPECT_EQ(r.Count(kMenu), 2u) << "after the message, the subjects menu again";
}

TEST(KovexmChain, TargetIsNeverTakenFromTheDataFolder) {
  Kovexm k;
  // A program of the same name in the data folder must not run.
  k.Put("DESKB", {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n', 't', 'o', 'u', 'c', 'h', ' ', 'P', 'W', 'N', '\n'});
  // The file is made executable, so that missing permission cannot be the reason it does not run.
  // Run in the data folder, it would leave a file named PWN there.
  std::filesystem::permissions(k.data() / "DESKB", std::filesystem::perms::owner_all);
  e2e::Result r = k.Start(kTwoDisks, {"5"});
  EXPECT_FALSE(k.Exists("PWN"));
  ASSERT_TRUE(k.LastStart());
  // Needed besides the missing PWN: it shows that the recorder did start, and not that the chain
  // simply failed.
  EXPECT_EQ(k.LastStart()->program, "DESKB");
}

}  // namespace
}  // namespace kovex
