// The built DESKA run as a user's session would: control record and data
// files in a fresh folder, answers on standard input, the programs it hands
// over to replaced by recorders.
#include <gtest/gtest.h>

#include "common/shared_files.h"
#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// run mode, selected module, mode flag, printer type; disk set-up 5 and the
// carried values 5, 6 and 9 set to show they come through.
ControlRecord Control(float run_mode, float module, float mode, float printer = 0) {
  return ControlOf({.run_mode = run_mode,
                    .selected_module = module,
                    .disk_setup = 5,
                    .value5 = 11,
                    .value6 = 12,
                    .mode_flag = mode,
                    .return_code = 3,
                    .value9 = 19,
                    .printer_type = printer});
}

// Each byte is the seed plus 3 times its position, cut to 8 bits: seed 2 at byte 91 gives 275 -
// 256 = 19. The sequence repeats only after 256 bytes, so within the records used here no two
// bytes are alike and data moved to another offset shows up.
Record Pattern(size_t n, uint8_t seed) {
  Record r(n);
  for (size_t i = 0; i < n; ++i) r[i] = static_cast<uint8_t>(seed + 3 * i);
  return r;
}

// The range is half-open, `to` itself being left out. Sizes are tested first, so a file written
// too short gives false instead of std::equal reading past its end.
bool SameBytes(const Record& a, const Record& b, size_t from, size_t to) {
  return a.size() >= to && b.size() >= to &&
         std::equal(a.begin() + static_cast<long>(from), a.begin() + static_cast<long>(to),
                    b.begin() + static_cast<long>(from));
}

TEST(DeskaRun, RegularModuleTwoEnteredSavedAndBackToTheMainMenu) {
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(Control(2, 2, 4));
  // Answers are matched to prompts by position alone, an empty string being a bare Return. One too
  // many or too few on any page would put the later figures, such as the 26000 of page 6, into the
  // wrong fields.
  std::vector<std::string> answers = {"1", "60000", "32000", "", "9000", ""};  // page 1
  answers.insert(answers.end(), {"7840", "19000", "", "", ""});               // page 2
  for (int i = 0; i < 3 + 4 + 4 + 3; ++i) answers.push_back("");             // pages 3 to 5
  answers.insert(answers.end(), {"", "26000", "", ""});                       // page 6
  answers.insert(answers.end(), {"", ""});  // save, then Return at the menu
  e2e::Result r = s.Run("DESKA", answers);
  EXPECT_EQ(r.status, 0) << r.errors;
  // A refused answer is asked for again and takes the next one in the list, so a count of zero
  // also shows that the script and the prompts stayed in step.
  EXPECT_EQ(r.Count("?Redo from start"), 0u);
  EXPECT_EQ(r.Count("   ---- Saving Data to Data Files - Wait for Menu Screen  ----\n"), 1u);
  EXPECT_NE(r.screen.find("      Social Security Taxes Are Computed as:.......... $   6629\n"), std::string::npos);
  EXPECT_NE(r.screen.find("PLANNING MODULES MENU:\n"), std::string::npos);

  ASSERT_EQ(s.Starts().size(), 1u);
  e2e::Started k = *s.LastStart();
  EXPECT_EQ(k.program, "KOVEXM");
  // The whole record is compared, so a change to any carried value fails too. Run mode has gone
  // from 2 to 7, and the selected module is back at its default.
  EXPECT_EQ(
      k.ctl.value,
      ControlOf(
          {.run_mode = 7, .disk_setup = 5, .value5 = 11, .value6 = 12, .mode_flag = 4, .return_code = 3, .value9 = 19})
          .value);

  Record a = s.Bytes("KVXA2.DAT"), b = s.Bytes("KVXB2.DAT");
  // The sizes are asserted, not just expected, because the reads below use fixed offsets and would
  // run past the end of a shorter file.
  ASSERT_EQ(a.size(), 40u);
  ASSERT_EQ(b.size(), 108u);
  EXPECT_EQ(GetReal(a, 0), 60000);
  // Compared as raw bytes because GetReal would not notice the filler: a number takes the first
  // four bytes of its ten-byte field and spaces fill the other six.
  EXPECT_EQ(Record(a.begin() + 20, a.begin() + 30), (Record{0x95, 0xBF, 0xD6, 0x33, ' ', ' ', ' ', ' ', ' ', ' '}));
  EXPECT_EQ(GetReal(b, 6), 19000);
  // 6628.8 has no exact float value, hence the tolerant comparison; the screen shows the same
  // figure rounded to 6629. The whole-number fields can be compared exactly.
  EXPECT_FLOAT_EQ(GetReal(b, 90), 6628.8f);
  EXPECT_EQ(GetReal(b, 96), 26000);
  // An exact list, so it also shows that going back to the main menu creates none of the GEN
  // files, unlike a move to another module.
  EXPECT_EQ(s.Files(), (std::vector<std::string>{"KVXA2.DAT", "KVXB2.DAT", "OPNS.CTR"}));

  // Started again, module 2 shows what was saved.
  s.PutControl(Control(2, 2, 4));
  e2e::Result again = s.Run("DESKA", {"3"});
  EXPECT_NE(again.screen.find("       Your Yearly Salary Income:............   $   60,000\n"), std::string::npos);
  // No figure is typed in this second run, so the total has to come from the saved files: 60,000 +
  // 32,000 + 9,000 = 101,000, the prompts left blank adding nothing.
  EXPECT_NE(again.screen.find("       TOTAL PERSONAL YEARLY INCOME:.......................   $  101,000\n"),
            std::string::npos);
}

TEST(DeskaRun, DemonstrationPrintGoesToThePrinterFileAndNoDataFileIsMade) {
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(Control(2, 2, 0, 2));
  // Fixes the clock for the run; without it the time in the index line would differ on each run
  // and could not be compared as exact text below.
  s.SetEnv("SOURCE_DATE_EPOCH", "1767225600");
  e2e::Result r = s.Run("DESKA", {"2", "", "", ""});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.screen.find("            PRINTER SET-UP FOR: REGULAR PRINTER\n"), std::string::npos);
  EXPECT_NE(r.screen.find("\n\n\n--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------\n"), std::string::npos);
  std::string printed = s.Text("PRINTER.TXT");
  EXPECT_NE(printed.find("                    PERSONAL INCOME AND EXPENSE STATEMENT\n"), std::string::npos);
  EXPECT_NE(printed.find("                  Total Housing:......... $  26,560       23.5%\n"), std::string::npos);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 66);
  // Beside the printer file, its index notes the page: 66 lines from byte 0,
  // printed at the clock's time by DESKA for module 2.
  EXPECT_EQ(s.Files(), (std::vector<std::string>{"OPNS.CTR", "PRINTER.TXT", "PRINTER.TXT.idx"}));
  EXPECT_EQ(s.Text("PRINTER.TXT.idx"), "0 66 2026-01-01 00:00:00 DESKA 2\n");
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
}

TEST(DeskaRun, ForeignBytesOfTheSharedFilesSurviveModuleTwoAndADispatch) {
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(Control(2, 2, 4));
  Record g1 = Pattern(64, 1), g2 = Pattern(112, 2), g3 = Pattern(140, 3);
  s.Put("GEN1.DAT", g1);
  s.Put("GEN2.DAT", g2);
  s.Put("GEN3.DAT", g3);
  e2e::Result r = s.Run("DESKA", {"", "6"});  // save, then module 6 from the menu
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.screen.find("   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----\n"), std::string::npos);
  ASSERT_EQ(s.LastStart()->program, "DESKC");
  EXPECT_EQ(s.LastStart()->ctl.selected_module(), 6);
  Record w1 = s.Bytes("GEN1.DAT"), w2 = s.Bytes("GEN2.DAT"), w3 = s.Bytes("GEN3.DAT");
  // The gaps between the checked ranges are where module 2 may write: bytes 0-7 and 16-23 of GEN1,
  // 0-90 and 98-104 of GEN2, 49-76 and 112-118 of GEN3. The last range of each file ends at its
  // full size, so a truncated file fails as well.
  EXPECT_TRUE(SameBytes(w1, g1, 8, 16));
  EXPECT_TRUE(SameBytes(w1, g1, 24, 64));
  EXPECT_TRUE(SameBytes(w2, g2, 91, 98));
  EXPECT_TRUE(SameBytes(w2, g2, 105, 112));
  EXPECT_TRUE(SameBytes(w3, g3, 0, 49));
  EXPECT_TRUE(SameBytes(w3, g3, 77, 112));
  EXPECT_TRUE(SameBytes(w3, g3, 119, 140));
  // Module 2's figures (no files yet: zeros) went into their fields.
  EXPECT_EQ(GetReal(w3, 49), 0);
  // The pattern held 86 at byte 28 and 98 at byte 32, so the zero and the space after it can only
  // be there because the field was written.
  EXPECT_EQ(GetReal(w2, 28), 0);
  EXPECT_EQ(w2[32], ' ');
}

TEST(DeskaRun, ModuleElevenHandsOverForTheDeleteUtility) {
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(Control(2, 11, 4));
  e2e::Result r = s.Run("DESKA", {});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.screen.find("   ---- Preparation to Delete Files - Wait for Instruction Screen  ----\n"), std::string::npos);
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
  // Unlike the way back from the menu, this hand-over keeps run mode 2 and module 11, so the next
  // program can still see what was chosen.
  EXPECT_EQ(s.LastStart()->ctl.value, ControlOf({.run_mode = 2,
                                                 .selected_module = 11,
                                                 .disk_setup = 5,
                                                 .value5 = 11,
                                                 .value6 = 12,
                                                 .mode_flag = 4,
                                                 .return_code = 3,
                                                 .value9 = 19})
                                          .value);
  EXPECT_EQ(s.Files(), (std::vector<std::string>{"OPNS.CTR"}));
}

TEST(DeskaRun, TotalAnalysisStartsAtModuleTwoAndGoesOnToModuleThree) {
  e2e::Session s;
  s.UseReal("DESKA");
  s.PutControl(Control(2, 1, 4));
  // A single Return is the whole script: it takes the default of the option prompt, which saves
  // module 2 and moves on without a stop at the subjects menu.
  e2e::Result r = s.Run("DESKA", {""});
  EXPECT_NE(r.screen.find("Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... \n"),
            std::string::npos);
  EXPECT_NE(r.screen.find("   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----\n"), std::string::npos);
  EXPECT_TRUE(s.Exists("KVXA2.DAT"));
  EXPECT_TRUE(s.Exists("GEN1.DAT"));
  EXPECT_TRUE(s.Exists("GEN3.DAT"));
}

}  // namespace
}  // namespace kovex
