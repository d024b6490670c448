// DESKA run as a program for modules 3 and 4: the regular-mode total
// analysis from module 2 through 3 and 4 to DESKB, and the balance sheet and
// economic assumptions on their own in both modes. Chain targets other than
// DESKA are recorders.
#include <gtest/gtest.h>

#include "common/console.h"
#include "testing/test_device.h"
#include "testing/testing.h"
#include "deska/income_statement_files.h"
#include "deska/balance_sheet_files.h"
#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// Regular mode, one disk, foreign values in 5, 6 and 9.
ControlRecord Control(float run_mode, float module, float mode_flag = 4) {
  return ControlOf({.run_mode = run_mode,
                    .selected_module = module,
                    .disk_setup = 5,
                    .value5 = 55,
                    .value6 = 66,
                    .mode_flag = mode_flag,
                    .value9 = 99});
}

struct Deska : e2e::Session {
  Deska() { UseReal("DESKA"); }

  e2e::Result Start(ControlRecord v, std::vector<std::string> answers) {
    PutControl(v);
    return Run("DESKA", answers);
  }
  float Real(const std::string& file, size_t offset) const { return GetReal(Bytes(file), offset); }
  std::string TextAt(const std::string& file, size_t offset, size_t width) const {
    Record r = Bytes(file);
    return std::string(r.begin() + static_cast<long>(offset), r.begin() + static_cast<long>(offset + width));
  }
  void PutBalanceSheet(const BalanceSheet& s) const {
    BalanceSheetRecords r = EncodeBalanceSheet(s);
    Put("KVXA3.DAT", r.a);
    Put("KVXB3.DAT", r.b);
    Put("KVXC3.DAT", r.c);
  }
};

// Passes the seven balance sheet pages with `date` typed at the date prompt.
std::vector<std::string> BalanceSheetPages(const std::string& date) {
  std::vector<std::string> a = {date};
  a.resize(1 + 33 + 7, "");
  return a;
}

TEST(DeskaTotalAnalysis, ModulesTwoThreeAndFourThenDeskb) {
  if (!e2e::Built("DESKA")) GTEST_SKIP() << "DESKA not built";
  Deska s;
  // Module 2's files: B(3) 6000 and C(1) 12000 (expenses 12000, guideline 3000).
  IncomeExpense income;
  income.B(1) = 40000;
  income.B(3) = 6000;
  income.C(1) = 12000;
  s.Put("KVXA2.DAT", EncodeIncomes(income));
  s.Put("KVXB2.DAT", EncodeExpenses(income));
  BalanceSheet sheet;
  sheet.d1 = 50000, sheet.d6 = 50000, sheet.d12a = 1000, sheet.d12b = 2000, sheet.d12c = 3000;
  sheet.e1 = 20000, sheet.e3 = 500, sheet.e9 = 700;
  s.PutBalanceSheet(sheet);
  // A foreign value in a reserved field of GEN3.DAT and in its last bytes.
  Record gen3(140, ' ');
  PutReal(gen3, 0, 7, 777);
  for (size_t i = 133; i < 140; ++i) gen3[i] = static_cast<uint8_t>('a' + (i - 133));
  s.Put("GEN3.DAT", gen3);

  std::vector<std::string> answers = {""};                          // module 2: Return
  std::vector<std::string> pages = BalanceSheetPages("10/01/91");   // module 3: new date
  answers.push_back("1");
  answers.insert(answers.end(), pages.begin(), pages.end());
  answers.push_back("");                                            // module 3: Return
  for (const char* a : {"1", "", "", "", "", "", "", "", ""}) answers.push_back(a);  // module 4: defaults
  e2e::Result r = s.Start(Control(2, 1), answers);

  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_TRUE(s.LastStart());
  EXPECT_EQ(s.LastStart()->program, "DESKB");
  EXPECT_EQ(s.LastStart()->ctl.run_mode(), 1);
  EXPECT_EQ(s.LastStart()->ctl.selected_module(), 5);
  EXPECT_EQ(s.LastStart()->ctl.value[4], 55);
  EXPECT_EQ(s.LastStart()->ctl.value[8], 99);
  EXPECT_EQ(r.Count("Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... "), 5u);
  EXPECT_TRUE(Contains(r.screen, "BALANCE SHEET     10/01/91\n"));
  EXPECT_TRUE(Contains(r.screen, "         ACTUAL Before Tax Rate Of Return:...........  6.00%\n"));
  EXPECT_TRUE(Contains(r.screen, "         Emergency Fund Guideline (3 Mo-Exp):... $     3,000\n"));
  EXPECT_TRUE(Contains(r.screen, "Computed 3 months expenses from Module #2 are:..... $   3000\n"));

  ASSERT_EQ(s.Bytes("GEN1.DAT").size(), 64u);
  EXPECT_EQ(s.Real("GEN1.DAT", 0), 5);    // F(2)
  EXPECT_EQ(s.Real("GEN1.DAT", 4), 25);   // F(3)
  EXPECT_EQ(s.Real("GEN1.DAT", 16), 8);   // F(1)
  EXPECT_EQ(s.Real("GEN1.DAT", 20), 6);   // actual rate
  EXPECT_EQ(s.TextAt("GEN1.DAT", 24, 10), "10/01/91  ");
  EXPECT_EQ(s.TextAt("GEN1.DAT", 34, 10), "10/01/91  ");
  ASSERT_EQ(s.Bytes("GEN2.DAT").size(), 112u);
  const struct {
    size_t field;
    float value;
  } gen2[] = {{1, 3000},  {2, 106000}, {3, 21200}, {4, 46000}, {5, 12000}, {6, 50000}, {7, 2000},  {8, 20000},
              {9, 500},   {10, 700},   {11, 3000}, {12, 4000}, {13, 50000}, {15, 50000}};
  for (const auto& f : gen2) EXPECT_EQ(s.Real("GEN2.DAT", 7 * (f.field - 1)), f.value) << "GEN2 field " << f.field;
  const Record g3 = s.Bytes("GEN3.DAT");
  ASSERT_EQ(g3.size(), 140u);
  EXPECT_EQ(GetReal(g3, 0), 777);
  EXPECT_EQ(GetReal(g3, 63), 6000);     // B(3)
  EXPECT_EQ(GetReal(g3, 112), 100000);  // cash and investment assets
  EXPECT_EQ(s.TextAt("GEN3.DAT", 133, 7), "abcdefg");
  // Module 3's own files hold the entered figures and the IRA/Keogh/pension sum.
  EXPECT_EQ(s.Real("KVXB3.DAT", 0), 6000);
  EXPECT_EQ(s.Real("KVXA3.DAT", 50), 50000);
  EXPECT_EQ(s.Real("KVXA3.DAT", 60), 50000);
}

TEST(DeskaEconomicAssumptions, ModuleChosenAtTheMenuSeesWhatTheDispatchWrote) {
  if (!e2e::Built("DESKA")) GTEST_SKIP() << "DESKA not built";
  Deska s;
  IncomeExpense income;
  income.C(2) = 24000;  // expenses 24000: guideline 6000
  s.Put("KVXA2.DAT", EncodeIncomes(income));
  s.Put("KVXB2.DAT", EncodeExpenses(income));
  // Balance sheet files that module 4 must not read: its assets come from
  // the shared files.
  BalanceSheet sheet;
  sheet.d1 = 99999;
  s.PutBalanceSheet(sheet);
  Record gen3(140, ' ');
  PutReal(gen3, 112, 7, 80000);
  s.Put("GEN3.DAT", gen3);
  // Module 2: Return (saved, subjects menu); 4 at the menu; then option 3.
  e2e::Result r = s.Start(Control(2, 2), {"", "4", "3"});
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
  EXPECT_EQ(s.Real("GEN2.DAT", 70), 6000);
  const std::vector<std::string> screens = r.Screens();
  const std::string summary = screens.at(screens.size() - 2);
  EXPECT_TRUE(Contains(summary, "         All Cash and Investment Assets:........ $    80,000\n")) << summary;
  EXPECT_TRUE(Contains(summary, "         Emergency Fund Guideline (3 Mo-Exp):... $     6,000\n")) << summary;
}

TEST(DeskaBalanceSheet, DemonstrationPrintsTheSamplesAndTouchesNoFile) {
  if (!e2e::Built("DESKA")) GTEST_SKIP() << "DESKA not built";
  Deska s;
  BalanceSheet mine;
  mine.d1 = 1234;
  s.PutBalanceSheet(mine);
  const Record a = s.Bytes("KVXA3.DAT");
  e2e::Result r = s.Start(Control(2, 3, 0), {"2", "", "", "0"});
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
  EXPECT_EQ(s.LastStart()->ctl.run_mode(), 7);
  EXPECT_TRUE(Contains(r.screen, "             Total Cash Assets:................ $    59,200\n"));
  EXPECT_TRUE(Contains(r.screen, "--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------"));
  EXPECT_FALSE(Contains(r.screen, "Saving Data"));
  const std::string printed = s.Text("PRINTER.TXT");
  EXPECT_TRUE(Contains(printed, "                            PERSONAL BALANCE SHEET\n"));
  EXPECT_TRUE(Contains(printed, "     Total Mortgage/Ins Items:.$  136,000\n"));
  EXPECT_TRUE(Contains(printed, "TOTAL ASSETS:............. $1,440,200     NET WORTH:................$1,018,200\n"));
  EXPECT_EQ(s.Bytes("KVXA3.DAT"), a);
  for (const char* f : {"GEN1.DAT", "GEN2.DAT", "GEN3.DAT", "KVXA2.DAT"}) EXPECT_FALSE(s.Exists(f)) << f;
}

TEST(DeskaBalanceSheet, RegularSaveThenMainMenuCreatesTheFiles) {
  if (!e2e::Built("DESKA")) GTEST_SKIP() << "DESKA not built";
  Deska s;
  e2e::Result r = s.Start(Control(2, 3), {"", ""});
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
  EXPECT_TRUE(Contains(r.screen, "BALANCE SHEET     \n"));
  EXPECT_TRUE(Contains(r.screen, "   ---- Saving Data to Data Files - Wait for Menu Screen  ----"));
  EXPECT_EQ(s.Bytes("KVXA3.DAT").size(), 120u);
  EXPECT_EQ(s.Bytes("KVXB3.DAT").size(), 120u);
  EXPECT_EQ(s.Bytes("KVXC3.DAT").size(), 110u);
}

// The date and the page 3 figures live only in the shared files; a save
// followed by the way back to the main menu keeps them for the next run.
TEST(DeskaBalanceSheet, SavedDateAndPensionFiguresSurviveTheWayBackToTheMainMenu) {
  if (!e2e::Built("DESKA")) GTEST_SKIP() << "DESKA not built";
  Deska s;
  std::vector<std::string> answers = {"1"};
  std::vector<std::string> pages = BalanceSheetPages("12/31/91");
  // Date, D(1) to D(5), confirmation; D(6) to D(10), confirmation; D(11),
  // D(12a), D(12b), D(12c) ...
  pages[1] = "4000";   // D(1)
  pages[15] = "5000";  // D(12b)
  pages[16] = "700";   // D(12c)
  answers.insert(answers.end(), pages.begin(), pages.end());
  answers.insert(answers.end(), {"", ""});  // Return saves; Return at the subjects menu
  e2e::Result first = s.Start(Control(2, 3), answers);
  ASSERT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
  ASSERT_TRUE(s.Exists("GEN1.DAT") && s.Exists("GEN2.DAT") && s.Exists("GEN3.DAT"));
  EXPECT_EQ(s.TextAt("GEN1.DAT", 24, 10), "12/31/91  ");
  EXPECT_EQ(s.Real("GEN2.DAT", 42), 5000);  // vested pension interest
  EXPECT_EQ(s.Real("GEN2.DAT", 77), 700);   // retirement account assets
  EXPECT_EQ(s.Real("GEN3.DAT", 112), 4000);  // cash and investment assets

  e2e::Result again = s.Start(Control(2, 3), {"3"});
  ASSERT_EQ(again.status, 0) << again.errors;
  EXPECT_TRUE(Contains(again.screen, "BALANCE SHEET     12/31/91")) << again.screen;
}

TEST(DeskaEconomicAssumptions, DemonstrationPageGoesToThePrinterFile) {
  if (!e2e::Built("DESKA")) GTEST_SKIP() << "DESKA not built";
  Deska s;
  const std::string printer = (s.data() / "lp.txt").string();
  s.SetEnv("KOVEX_PRINTER", printer);
  e2e::Result r = s.Start(Control(2, 4, 0), {"2", "", "3"});
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_TRUE(Contains(r.screen, "         ACTUAL Before Tax Rate Of Return:...........  6.93%\n"));
  EXPECT_TRUE(Contains(s.Text("lp.txt"), "           Since this is less than the usual by   $     5,250\n"));
  EXPECT_FALSE(s.Exists("PRINTER.TXT"));
  EXPECT_FALSE(s.Exists("GEN1.DAT"));
}

}  // namespace
}  // namespace kovex
