// DESKB run as a program: module 5 reached from KOVEXM's subjects menu and
// left for DESKB's own, leaving without saving, and answers that a user may
// type at its prompts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "common/data_store.h"
#include "common/fields.h"
#include "common/shared_files.h"
#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

void PutRates(e2e::Session& s, float yield, float inflation, float tax_bracket) {
  SharedFiles sh;
  sh.set_before_tax_yield_rate(yield);
  sh.set_inflation_rate(inflation);
  sh.set_marginal_tax_bracket(tax_bracket);
  DataStore store(s.data());
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, sh)));
}

// Option 1, the worked example's two students, the other two left empty.
std::vector<std::string> WorkedExample() {
  std::vector<std::string> a = {"1", "", "", "ANNA", "8", "", "", "20000", "10000", "",
                                "TOM", "15", "", "", "20000", "30000", ""};
  a.insert(a.end(), 2 * 7, "");
  return a;
}

TEST(EducationProgram, ChosenAtKovexmSavedWithReturnThenDeskbsOwnMenu) {
  e2e::Session s;
  s.UseReal({"KOVEXM", "DESKB"});
  PutRates(s, 10, 5, 25);
  s.PutControl(ControlOf({.run_mode = 2, .disk_setup = 5, .value5 = 55, .value6 = 66, .mode_flag = 4, .value9 = 99}));
  std::vector<std::string> a = {"5"};
  for (const std::string& x : WorkedExample()) a.push_back(x);
  a.insert(a.end(), {"", ""});  // Return saves; Return at DESKB's menu goes back
  e2e::Result r = s.Run("KOVEXM", a);
  EXPECT_EQ(r.status, 0) << r.errors;
  const std::vector<std::string> screens = r.Screens();
  // The summary, the saving message, then DESKB's subjects menu.
  size_t saving = 0;
  for (size_t i = 0; i < screens.size(); ++i)
    if (screens[i].find("   ---- Saving Data to Data Files - Wait for Menu Screen  ----") != std::string::npos) saving = i;
  ASSERT_GT(saving, 0u);
  EXPECT_NE(screens[saving - 1].find("Lump Sum Now:..   $   58,071   $   45,107                            $  103,179"),
            std::string::npos);
  ASSERT_LT(saving + 1, screens.size());
  EXPECT_NE(screens[saving + 1].find("PLANNING SUBJECTS MENU:\n"), std::string::npos);
  // Back through KOVEXM, which passes the way back on to KOVEX (one disk).
  ASSERT_TRUE(s.LastStart());
  EXPECT_EQ(s.LastStart()->program, "KOVEX");
  EXPECT_EQ(
      s.LastStart()->ctl.value,
      ControlOf(
          {.run_mode = 7, .disk_setup = 5, .value5 = 55, .value6 = 66, .mode_flag = 4, .return_code = 3, .value9 = 99})
          .value);
  EXPECT_EQ(s.Bytes("KVX5.DAT").size(), 258u);
  DataStore store(s.data());
  const SharedFiles sh = ReadSharedFiles(store);
  EXPECT_EQ(sh.education_lump_sum_now(), 103178.5f);
  EXPECT_EQ(std::round(sh.education_yearly_savings()), 25806);
  EXPECT_EQ(std::round(sh.education_fund_today()), 143179);
}

// A user types 1 for one year of college, and a student is at college age:
// the year is counted, the lump sum of the one at college age is due now,
// and the shared yearly savings hold yearly amounts alone, replacing a figure
// saved before that held the amount due now. Worked by hand at 7.5% after
// tax and costs rising 6%: ANNA 8 -> 18, one year at $20,000: C1 = TC = FN
// = 20,000 x 1.06^10 = $35,817, lump sum 35,816.95 / 1.075^10 = $17,378,
// yearly 35,816.95 x 0.075 / (1.075^10 - 1) = $2,531.75; ZOE 18 -> 18, four
// years at $10,000: $39,170.55 due now.
TEST(EducationProgram, OneYearOfCollegeAndALumpSumDueNow) {
  e2e::Session s;
  s.UseReal("DESKB");
  PutRates(s, 10, 5, 25);
  {
    DataStore store(s.data());
    SharedFiles sh = ReadSharedFiles(store);
    sh.set_education_yearly_savings(41702.30f);  // as saved before: due now added in
    ASSERT_TRUE(IsOk(WriteSharedFiles(store, sh)));
  }
  s.PutControl(ControlOf({.run_mode = 2,
                          .selected_module = 5,
                          .disk_setup = 5,
                          .value5 = 55,
                          .value6 = 66,
                          .mode_flag = 4,
                          .value9 = 99,
                          .printer_type = 1}));
  std::vector<std::string> a = {"1", "", "", "ANNA", "8", "", "1", "20000", "", "",
                                "ZOE", "18", "", "", "10000", "", ""};
  a.insert(a.end(), 2 * 7, "");
  a.insert(a.end(), {"", ""});  // Return saves; Return leaves DESKB's menu
  e2e::Result r = s.Run("DESKB", a);
  EXPECT_EQ(r.status, 0) << r.errors;
  for (const char* line : {
           "Years to Go:...           10            0\n",
           "Total Cost:....   $   35,817   $   43,746                            $   79,563\n",
           "Lump Sum Now:..   $   17,378   $   39,171                            $   56,549\n",
           "Yearly Savings:   $    2,532      Due Now                            $    2,532\n",
           "Monthly Equiv.:   $      211      Due Now                            $      211\n",
       })
    EXPECT_NE(r.screen.find(line), std::string::npos) << line << r.screen;
  DataStore store(s.data());
  const SharedFiles sh = ReadSharedFiles(store);
  EXPECT_EQ(sh.education_yearly_savings(), 2531.75f);
  EXPECT_NEAR(sh.education_lump_sum_now(), 17378.17 + 39170.55, 0.015);
  EXPECT_EQ(GetReal(s.Bytes("KVX5.DAT"), 10 + 12 + 20), 1.0f);  // ANNA's one year of college
}

TEST(EducationProgram, OptionThreeSavesNothing) {
  e2e::Session s;
  s.UseReal("DESKB");
  PutRates(s, 10, 5, 25);
  const Record gen3 = s.Bytes("GEN3.DAT");
  s.PutControl(ControlOf({.run_mode = 2,
                          .selected_module = 5,
                          .disk_setup = 5,
                          .value5 = 55,
                          .value6 = 66,
                          .mode_flag = 4,
                          .value9 = 99}));
  std::vector<std::string> a = WorkedExample();
  a.push_back("3");
  e2e::Result r = s.Run("DESKB", a);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.Count("Saving Data"), 0u);
  EXPECT_FALSE(s.Exists("KVX5.DAT"));
  EXPECT_EQ(s.Bytes("GEN3.DAT"), gen3);
  ASSERT_TRUE(s.LastStart());
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
  EXPECT_EQ(s.LastStart()->ctl.value, ControlOf({.run_mode = 7,
                                                 .selected_module = 5,
                                                 .disk_setup = 5,
                                                 .value5 = 55,
                                                 .value6 = 66,
                                                 .mode_flag = 4,
                                                 .value9 = 99})
                                          .value);
}

TEST(EducationProgram, EndOfInputWritesNothing) {
  e2e::Session s;
  s.UseReal("DESKB");
  s.PutControl(ControlOf({.run_mode = 1, .selected_module = 5, .mode_flag = 4}));
  const Record before = s.Bytes("OPNS.CTR");
  e2e::Result r = s.RunInput("DESKB", "1\n7\n");  // the answers end on the first entry page
  EXPECT_NE(r.status, 0);
  EXPECT_EQ(s.Bytes("OPNS.CTR"), before);
  EXPECT_EQ(s.Files(), std::vector<std::string>{"OPNS.CTR"});
  EXPECT_TRUE(s.Starts().empty());
}

bool AllFinite(const Record& rec, const std::vector<size_t>& offsets) {
  for (size_t at : offsets)
    if (!std::isfinite(GetReal(rec, at))) return false;
  return true;
}

TEST(EducationProgram, BadAnswersAndExtremeFiguresGiveFiniteFiguresEverywhere) {
  e2e::Session s;
  s.UseReal("DESKB");
  PutRates(s, 10, 5, 150);  // a tax bracket past 100: an after-tax rate of -5%
  s.PutControl(ControlOf({.run_mode = 2,
                          .selected_module = 5,
                          .disk_setup = 5,
                          .value5 = 55,
                          .value6 = 66,
                          .mode_flag = 4,
                          .value9 = 99,
                          .printer_type = 1}));
  const std::vector<std::string> a = {
      "1", "six", "6", "",                                       // text at a number prompt: asked again
      "OLD ONE", "25", "", "", "1e38", "", "",                   // past college age, a huge cost
      "NONE LEFT", "10", "", "0", "20000", "5000", "",           // 0 clears the years of college
      "HALF", "17.5", "", "", "$20,000", "1.5", "",              // half a year to go; 1.5 saved
      "\x1b[7mZO\xC3\x8B\xC3\x8B\xC3\x8B\xC3\x8B\xC3\x8B", "", "", "", "9e99", "20000", "", "",  // too big: asked again
      "2", "",  // print
      "", "",   // save, then leave at DESKB's menu
  };
  e2e::Result r = s.Run("DESKB", a);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.Count("?Redo from start"), 2u);
  const std::string printed = s.Text("PRINTER.TXT");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 63);
  // What the pictures would print for an infinity or a NaN.
  for (const std::string& text : {r.screen, printed})
    for (const char* bad : {"%INF", "%-INF", "%NAN"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
  EXPECT_EQ(printed.find('\x1b'), std::string::npos);
  EXPECT_NE(r.screen.find("Name:..........      OLD ONE    NONE LEFT         HALF     [7mZO\xC3\x8B\xC3\x8B\xC3\x8B\n"),
            std::string::npos);
  EXPECT_NE(r.screen.find("Years to Go:...            0            8           .5           18\n"), std::string::npos);
  EXPECT_NE(r.screen.find("After-Tax -5.00%"), std::string::npos);
  const Record kvx5 = s.Bytes("KVX5.DAT");
  ASSERT_EQ(kvx5.size(), 258u);
  std::vector<size_t> numbers = {0};
  for (size_t st = 0; st < 4; ++st)
    for (size_t f = 0; f < 5; ++f) numbers.push_back(10 + 62 * st + 12 + 10 * f);
  EXPECT_TRUE(AllFinite(kvx5, numbers));
  EXPECT_EQ(GetReal(kvx5, 10 + 62 + 12 + 20), 0.0f);  // years of college of student 2
  // The name cut to 12 bytes without splitting a character.
  EXPECT_EQ(GetText(kvx5, 10 + 3 * 62, 12), "[7mZO\xC3\x8B\xC3\x8B\xC3\x8B ");
  const Record gen3 = s.Bytes("GEN3.DAT");
  EXPECT_TRUE(AllFinite(gen3, {0, 7, 28}));
  EXPECT_GT(GetReal(gen3, 0), 1e37f);
}

}  // namespace
}  // namespace kovex
