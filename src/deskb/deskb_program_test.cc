// Sessions of DESKB run in-process: start-up routing, the missing-assumptions
// screen, the summary, entry and printed page, saving and the hand-over to
// other programs.
#include "deskb/deskb_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/real_math.h"
#include "common/shared_files.h"
#include "deskb/deskb_fixture.h"
#include "deskb/education_file.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// The worked example's rates in GEN1.DAT, and foreign bytes in every part of
// GEN3.DAT that this program does not write.
SharedFiles WorkedExampleShared() {
  // The yield of 10% taxed at 25% leaves 7.5% after tax, the rate behind the worked example's
  // figures.
  SharedFiles sh;
  sh.set_before_tax_yield_rate(10);
  sh.set_inflation_rate(5);
  sh.set_marginal_tax_bracket(25);
  // Each byte's value depends on its position, so a byte that is lost, cleared or moved shows up
  // in the comparison. Fields are 7 bytes wide, which puts bytes 14 to 27 in fields 3 and 4.
  for (size_t b = 14; b < 28; ++b) sh.gen3[b] = static_cast<uint8_t>(0xA0 + b);  // fields 3 and 4
  for (size_t b = 35; b < 49; ++b) sh.gen3[b] = static_cast<uint8_t>(0xB0 + b);  // fields 6 and 7
  // The sum passes 255 here and the cast keeps its low byte: 0xC0 + 133 = 325 is stored as 0x45.
  // The values still differ from byte to byte.
  for (size_t b = 133; b < 140; ++b) sh.gen3[b] = static_cast<uint8_t>(0xC0 + b);
  sh.gen2[3] = 0x5A;  // a foreign byte in the filler of GEN2 field 1
  return sh;
}

// Option 1, then the worked example typed on the five pages, each accepted.
std::vector<std::string> TypeWorkedExample() {
  // After the option come two answers for the cost inflation page, then seven for each of the four
  // students: name, age, college age, years of college, yearly cost, amount saved and the
  // acceptance. An empty answer keeps what stands, here 6% inflation, college at 18 and four
  // years. A new prompt on any page shifts all later answers, so this list has to change with the
  // pages.
  return {"1", "", "",  "ANNA", "8", "", "", "20000", "10000", "",  "TOM", "15", "", "", "20000", "30000", "",
          "", "", "", "", "", "", "",  "", "", "", "", "", "", ""};
}

// Takes the first list by value and appends to that copy, so a typed example can be continued
// differently in each test.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& more) {
  a.insert(a.end(), more.begin(), more.end());
  return a;
}

TEST(DeskbSession, SavesThePlanAndTheThreeTotalsAndCarriesEveryOtherByte) {
  DeskbSession s;
  s.Control(4, 5);
  const SharedFiles before = WorkedExampleShared();
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, before)));
  // Read before the run, as the bytes that the files are measured against afterwards.
  const Record gen1 = s.dir.Bytes("GEN1.DAT"), gen2 = s.dir.Bytes("GEN2.DAT");
  Record gen3 = s.dir.Bytes("GEN3.DAT");
  // Return saves and shows DESKB's subjects menu; Return there goes back.
  EXPECT_EQ(s.Run(Then(TypeWorkedExample(), {"", ""})), ChainOf("KOVEXM"));
  // No answer may be left over; together with the program's end this shows that the session asked
  // exactly as many questions as were expected.
  EXPECT_EQ(s.dev.answers_left(), 0u);
  EXPECT_TRUE(s.Shows("\n   ---- Saving Data to Data Files - Wait for Menu Screen  ----\n"));
  EXPECT_TRUE(s.Shows("PLANNING SUBJECTS MENU:\n-----------------------\n"));
  // The total is added from cents and rounded once, so it can differ by a dollar from the sum of
  // the rounded columns: 58,071 + 45,107 = 103,178, but 103,178.50 prints as 103,179.
  EXPECT_TRUE(s.Shows("Lump Sum Now:..   $   58,071   $   45,107                            $  103,179\n"));

  EducationPlan expected = SamplePlan();
  // The two pages left empty are still saved as students, with no name and the 18 and 4 that stood
  // there.
  expected.students[2] = expected.students[3] = {"", 0, 18, 4, 0, 0};
  EXPECT_EQ(s.dir.Bytes(kEducationFile), EncodeEducation(expected));
  const SharedFiles after = ReadSharedFiles(s.store);
  EXPECT_EQ(after.education_lump_sum_now(), 103178.5f);
  EXPECT_EQ(std::round(after.education_yearly_savings()), 25806);
  // The lump sum plus the 10,000 and 30,000 already saved: 103,178.50 + 40,000 = 143,178.50.
  EXPECT_EQ(std::round(after.education_fund_today()), 143179);
  // Puts the three saved totals into the earlier image of GEN3.DAT, in fields 1, 2 and 5 at bytes
  // 0, 7 and 28. Comparing the whole file then proves that every other byte, the foreign ones
  // included, was carried over.
  PutReal(gen3, 0, 7, after.education_lump_sum_now());
  PutReal(gen3, 7, 7, after.education_yearly_savings());
  PutReal(gen3, 28, 7, after.education_fund_today());
  EXPECT_EQ(s.dir.Bytes("GEN3.DAT"), gen3);
  EXPECT_EQ(s.dir.Bytes("GEN1.DAT"), gen1);
  EXPECT_EQ(s.dir.Bytes("GEN2.DAT"), gen2);
  const ControlRecord ctl = s.Ctl();
  EXPECT_EQ(ctl.run_mode(), 7);
  EXPECT_EQ((std::array{ctl.value[4], ctl.value[5], ctl.value[8]}), (std::array{11.0f, 12.0f, 13.0f}));
}

TEST(DeskbSession, TotalAnalysisGoesOnToRetirementPlanningAfterSaving) {
  DeskbSession s;
  // The third argument sets this session apart from the saving test: one Return at the summary
  // saves and goes straight on to DESKC, without the subjects menu.
  s.Control(4, 5, 1);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, WorkedExampleShared())));
  EXPECT_EQ(s.Run(Then(TypeWorkedExample(), {""})), ChainOf("DESKC"));
  EXPECT_TRUE(s.Shows("Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... \n"));
  EXPECT_TRUE(s.Shows("  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----"));
  EXPECT_EQ(s.Ctl().run_mode(), 1);
  // Module 6 must be selected in the control record by the time the program ends, since that
  // record is what the next program starts from.
  EXPECT_EQ(s.Ctl().selected_module(), 6);
  EXPECT_TRUE(s.dir.Exists(kEducationFile));
  EXPECT_EQ(ReadSharedFiles(s.store).education_lump_sum_now(), 103178.5f);
}

TEST(DeskbSession, OptionThreeLeavesWithoutSavingAndTheNextStartShowsTheLastSave) {
  DeskbSession s;
  s.Control(4, 5);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, WorkedExampleShared())));
  // The typed plan would change the totals in this file, so equal bytes afterwards show that
  // leaving with 3 discards it.
  const Record gen3 = s.dir.Bytes("GEN3.DAT");
  EXPECT_EQ(s.Run(Then(TypeWorkedExample(), {"3"})), ChainOf("KOVEXM"));
  EXPECT_FALSE(s.dir.Exists(kEducationFile));
  EXPECT_EQ(s.dir.Bytes("GEN3.DAT"), gen3);
  EXPECT_TRUE(s.Shows("  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----"));
  EXPECT_EQ(s.Ctl().run_mode(), 7);
  EXPECT_EQ(s.Ctl().selected_module(), 5);
}

TEST(DeskbSession, MissingAssumptionsAreAskedOnceAndSavedToTheSharedFile) {
  DeskbSession s;
  s.Control(4, 5);
  // No GEN1.DAT: the screen first, Return takes 8%, 5% and 25%. Option 7
  // saves and shows the summary again; then the menu, module 5 again (from
  // memory: no second screen), option 3.
  EXPECT_EQ(s.Run({"", "", "", "", "7", "0", "5", "3"}), ChainOf("KOVEXM"));
  EXPECT_EQ(s.dev.answers_left(), 0u);
  EXPECT_EQ(std::count(s.dev.screen().begin(), s.dev.screen().end(), '\f') > 0, true);
  const std::vector<std::string> screens = s.dev.Screens();
  // Stops the test before screens[0] is read from an empty list.
  ASSERT_GE(screens.size(), 1u);
  EXPECT_NE(screens[0].find("KOVEX - EDUCATION EXPENSE PLANNING - REGULAR MODE\n"), std::string::npos);
  EXPECT_NE(screens[0].find("ECONOMIC ASSUMPTIONS\n"), std::string::npos);
  // Counts screens rather than looking for one, because the point is that the second visit to
  // module 5 does not ask again.
  size_t shown = 0;
  for (const std::string& sc : screens) shown += sc.find("ECONOMIC ASSUMPTIONS\n") != std::string::npos;
  EXPECT_EQ(shown, 1u);
  // 8% taxed at 25% leaves 6% after tax. Costs rise by 0% because no plan has been entered.
  EXPECT_TRUE(s.Shows("Yield  8.00% Inflation  5.00% Tax 25.00% After-Tax  6.00% Costs Rising  0.00%\n"));
  const SharedFiles sh = ReadSharedFiles(s.store);
  EXPECT_EQ(sh.before_tax_yield_rate(), 8);
  EXPECT_EQ(sh.inflation_rate(), 5);
  EXPECT_EQ(sh.marginal_tax_bracket(), 25);
  EXPECT_EQ(sh.education_lump_sum_now(), 0);
}

TEST(DeskbSession, DemonstrationShowsTheSamplesWhateverIsTypedAndWritesNothing) {
  DeskbSession s;
  s.Control(0, 5);
  std::vector<std::string> answers = {"1", "9"};  // cost inflation 9, then every page as it stands
  // One acceptance for the cost inflation page, then seven answers on each of the four student
  // pages.
  for (int i = 0; i < 1 + 4 * 7; ++i) answers.push_back("");
  EXPECT_EQ(s.Run(Then(answers, {"2", "", "", ""})), ChainOf("KOVEXM"));
  EXPECT_EQ(s.dev.answers_left(), 0u);
  const std::vector<std::string> screens = s.dev.Screens();
  size_t summaries = 0;
  for (const std::string& sc : screens) {
    // Only a summary has this heading with its underline directly below; the other screens are
    // skipped.
    if (sc.find("EDUCATION EXPENSE PLANNING\n---") == std::string::npos) continue;
    ++summaries;
    EXPECT_NE(sc.find("KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE\n"), std::string::npos);
    // Still 6.00% after 9 was typed, and 10% taxed at 35% leaves the 6.50%.
    EXPECT_NE(sc.find("Yield 10.00% Inflation  5.00% Tax 35.00% After-Tax  6.50% Costs Rising  6.00%\n"),
              std::string::npos);
    EXPECT_NE(sc.find("Lump Sum Now:..   $   65,787   $   48,325                            $  114,111\n"),
              std::string::npos);
    // 9,151.24 + 18,246.26 = 27,397.50, which prints as 27,398 although the columns shown add up
    // to 27,397.
    EXPECT_NE(sc.find("Yearly Savings:   $    9,151   $   18,246                            $   27,398\n"),
              std::string::npos);
    EXPECT_NE(sc.find("Fund Today $:..   $   75,787   $   78,325                            $  154,111\n"),
              std::string::npos);
  }
  EXPECT_EQ(summaries, 3u);  // at the start, after the entry pages, after printing
  EXPECT_TRUE(s.Shows("KOVEX - EDUCATION EXPENSE PLANNING - DEMONSTRATION MODE\n"));
  EXPECT_FALSE(s.Shows("Saving Data"));
  ASSERT_EQ(s.dev.printed().size(), 66u);
  EXPECT_EQ(s.dev.printed()[1], "                   SAMPLE EDUCATION EXPENSE FUNDING ANALYSIS");
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(s.dir.path())) files.push_back(e.path().filename());
  // The control record set up for the session is the only file in the folder, so neither the plan
  // nor a shared file was written.
  EXPECT_EQ(files, std::vector<std::string>{"OPNS.CTR"});
}

TEST(DeskbSession, PrintDialogOnALaserPrinterAndCancelled) {
  DeskbSession s;
  s.Control(4, 5, 2, 1);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, WorkedExampleShared())));
  // Print (cancelled with 1), print, then leave.
  EXPECT_EQ(s.Run({"2", "1", "2", "", "3"}), ChainOf("KOVEXM"));
  EXPECT_TRUE(s.Shows("            PRINTER SET-UP FOR: LASER PRINTER\n"));
  EXPECT_EQ(s.dev.printed().size(), 63u);
  // The title is on the sixth line here and on the second in the demonstration, and the page has
  // 63 lines instead of 66.
  EXPECT_EQ(s.dev.printed()[5], "                       EDUCATION EXPENSE FUNDING ANALYSIS");
}

TEST(DeskbSession, StartsAtItsSubjectsMenuForAnyOtherModule) {
  DeskbSession s;
  // Module 7 is not one of DESKB's, so the first screen must be the menu and not a summary.
  s.Control(4, 7);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, WorkedExampleShared())));
  ASSERT_TRUE(IsOk(s.store.Write(kEducationFile, EncodeEducation(SamplePlan()))));
  // Module 5 from this menu loads the plan; 3 leaves. Then a second run
  // picks module 6, which is handed to DESKC.
  EXPECT_EQ(s.Run({"5", "3"}), ChainOf("KOVEXM"));
  EXPECT_NE(s.dev.Screens().at(0).find("PLANNING SUBJECTS MENU:"), std::string::npos);
  EXPECT_TRUE(s.Shows("Name:..........         ANNA          TOM\n"));
  DeskbSession t;
  t.Control(4, 0);
  // One answer is enough: choosing module 6 ends DESKB at once with the hand-over.
  EXPECT_EQ(t.Run({"6"}), ChainOf("DESKC"));
  EXPECT_EQ(t.Ctl().selected_module(), 6);
  EXPECT_EQ(t.Ctl().run_mode(), 2);
}

TEST(DeskbSession, AFailedSaveIsShownAndTheSummaryFollows) {
  DeskbSession s;
  s.Control(4, 5, 1);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, WorkedExampleShared())));
  // A directory under the file's name makes the write of the plan fail while the rest of the
  // folder stays usable.
  std::filesystem::create_directory(s.dir / kEducationFile);  // no file can take its place
  // The first Return tries to save, the second leaves the error message, and 3 answers the summary
  // that follows.
  EXPECT_EQ(s.Run({"", "", "3"}), ChainOf("KOVEXM"));
  EXPECT_TRUE(s.Shows("   *** Your figures are kept in memory.\n"));
  EXPECT_EQ(ReadSharedFiles(s.store).education_lump_sum_now(), 0);
  // With the same control settings a successful save selects module 6 and goes on to DESKC.
  EXPECT_EQ(s.Ctl().selected_module(), 5);  // the analysis did not go on
}

}  // namespace
}  // namespace kovex
