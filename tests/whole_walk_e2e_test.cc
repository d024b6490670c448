// The whole planner as a user walks it: one file of answers piped into the
// real KOVEX, through every program of the family. A total analysis in
// regular mode (KOVEX, KOVEXM, DESKA modules 2, 3 and 4, DESKB, DESKC module
// 6 with a printed page, DESKD modules 7 to 10, back to the main menu), then
// the same walk in demonstration mode, which must leave every data file as
// it was.
#include <gtest/gtest.h>

#include "common/data_store.h"
#include "common/shared_files.h"
#include "testing/e2e.h"
#include "testing/walks.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


using e2e::Add;
using e2e::RegularWalk;

// Finds each text in order in the transcript.
void ExpectInOrder(const std::string& screen, const std::vector<std::string>& texts) {
  size_t at = 0;
  for (const std::string& t : texts) {
    size_t found = screen.find(t, at);
    ASSERT_NE(found, std::string::npos) << "not found after offset " << at << ":\n" << t;
    at = found + t.size();
  }
}

TEST(WholeWalk, TotalAnalysisInRegularModeThroughEveryProgram) {
  e2e::Session s;
  s.UseReal({"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"});
  e2e::Result r = s.Run("KOVEX", RegularWalk());
  ASSERT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(r.Count("?Redo from start"), 0u);
  EXPECT_TRUE(s.Starts().empty()) << "every program ran for real";

  const std::string rule(78, '-');
  ExpectInOrder(r.screen, {
      "PLANNING MAIN MENU:\n",
      "Choose OPTION Desired (1 to 4):..... 1\n",
      "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n" + rule + "\nPLANNING SUBJECTS MENU:\n",
      "PLANNING MAIN MENU:..... 1\n",
      // DESKA, module 2: the figures typed, then the summary with them.
      "KOVEX - INCOME/EXPENSE STATEMENT - REGULAR MODE\n",
      "TOTAL PERSONAL YEARLY INCOME:.......................   $  113,000\n",
      "TOTAL EXPENSES:.....................................      -12,629\n",
      // Module 3 follows in the same run.
      "TOTAL PERSONAL ASSETS:.......................... $    80,000\n",
      // Module 4 sees modules 2 and 3, and takes the defaults.
      "Investment Income before Taxes:........ $    12,000\n",
      "All Cash and Investment Assets:........ $    80,000\n",
      "Emergency Fund Guideline (3 Mo-Exp):... $     3,157\n",
      "After Tax Rate USED IN CALCULATIONS:........  6.00%\n",
      "F(4)  SPECIFIED AMOUNT:.................. $     3,157\n",
      // DESKB at module 4's rates (after tax 6%, as fast as the costs rise:
      // a fund of four years' costs today), then DESKC with the figures of
      // DESKA's shared files.
      "Yield  8.00% Inflation  5.00% Tax 25.00% After-Tax  6.00% Costs Rising  0.00%\n",
      "Yield  8.00% Inflation  5.00% Tax 25.00% After-Tax  6.00% Costs Rising  6.00%\n",
      "Lump Sum Now:..   $   70,000" + std::string(3 * 13 + 2, ' ') + "$   70,000\n",
      "Fund Today $:..   $   80,000" + std::string(3 * 13 + 2, ' ') + "$   80,000\n",
      "RETIREMENT PLANNING MODULE SET-UP INSTRUCTIONS\n",
      "(In addition to IRA/Keogh, Pension & Annuities):.... $   80000\n",
      "Lump-Sum Now to Invest:.................. $   297,905\n",
      "(Based on After-Tax  6.00% Rate of Return)\n",
      // DESKD: modules 7, 8 and 9 at the rates of module 4 (after tax 6%).
      "Return for Education Fund: $ 80,000, or New Data:",
      "Return for Cash & Investments: $ 80,000, or New Data:",
      "ADDITIONAL LIFE INSURANCE NEEDED:................. $   708,812\n",
      "(Rates: Yield  8.00%  Inflation  5.00%  Tax Bracket 25.00%  After-Tax  6.00%)\n",
      "Emergency Fund Set Aside:......................... $     3,157\n",
      "RESERVE SHORTFALL:................................ $    12,443\n",
      "Capital to Pay the Gap for 20 Years:.............. $   329,491\n",
      "    10* $   172,714 $   143,268 $    87,954",
      // The recap gathers every module of the walk.
      "RECAP OF INFORMATION\n",
      " 2. INCOME/EXPENSE  Yearly Income:... $   113,000",
      " 3. BALANCE SHEET   Total Assets:.... $    80,000",
      " 4. ASSUMPTIONS     Yield  8.00% Inflation  5.00% Tax 25.00% After-Tax  6.00%\n",
      " 5. EDUCATION       Lump Sum Now:.... $    70,000 Yearly Savings:.. $     9,511\n",
      " 6. RETIREMENT      Total to Have:",
      "Lump Sum Now:.... $   297,905\n",
      " 7. LIFE INSURANCE  Additional Life Insurance Needed:... $   708,812\n",
      " 8. DISABILITY      Monthly Disability Income Gap:...... $     1,500\n",
      " 9. TAX & INFLATION Real After-Tax Rate of Return:......       0.95%\n",
      // Then KOVEXM passes straight through (one disk) to KOVEX.
      "Returning to PLANNING MAIN MENU",
      "PLANNING MAIN MENU:\n",
      "Choose OPTION Desired (1 to 4):..... 4\n",
  });
  EXPECT_EQ(r.Count("PLANNING SUBJECTS MENU:"), 1u) << "the walk never came back to a subjects menu";

  // Every module's files, at their lengths; the shared files hold what each
  // module produced.
  EXPECT_EQ(s.Files(), (std::vector<std::string>{"GEN1.DAT", "GEN2.DAT", "GEN3.DAT", "KVX5.DAT", "KVX6.DAT",
                                                 "KVX7.DAT", "KVX8.DAT", "KVX9.DAT", "KVXA2.DAT", "KVXA3.DAT",
                                                 "KVXB2.DAT", "KVXB3.DAT", "KVXC3.DAT", "OPNS.CTR", "PRINTER.TXT",
                                                 "PRINTER.TXT.idx"}));
  const std::pair<const char*, size_t> lengths[] = {
      {"GEN1.DAT", 64},   {"GEN2.DAT", 112},  {"GEN3.DAT", 140}, {"KVX5.DAT", 258},  {"KVX6.DAT", 108},
      {"KVX7.DAT", 100},  {"KVX8.DAT", 70},   {"KVX9.DAT", 20},  {"KVXA2.DAT", 40},  {"KVXB2.DAT", 108},
      {"KVXA3.DAT", 120}, {"KVXB3.DAT", 120}, {"KVXC3.DAT", 110}, {"OPNS.CTR", 27}};
  for (const auto& [name, length] : lengths) EXPECT_EQ(s.Bytes(name).size(), length) << name;
  DataStore store(s.data());
  const SharedFiles gen = ReadSharedFiles(store);
  EXPECT_EQ(gen.before_tax_yield_rate(), 8);
  EXPECT_EQ(gen.inflation_rate(), 5);
  EXPECT_EQ(gen.marginal_tax_bracket(), 25);
  EXPECT_EQ(gen.income(1), 60000);
  EXPECT_EQ(gen.income(4), 9000);
  EXPECT_EQ(gen.total_cash_assets(), 50000);
  EXPECT_EQ(gen.total_personal_assets(), 80000);
  EXPECT_NEAR(gen.lump_sum_to_invest_now(), 297905, 0.5);
  EXPECT_NEAR(gen.education_lump_sum_now(), 70000, 0.5);
  EXPECT_NEAR(gen.education_yearly_savings(), 9510.76, 0.01);
  EXPECT_NEAR(gen.education_fund_today(), 80000, 0.5);
  EXPECT_EQ(gen.balance_sheet_date().substr(0, 8), "10/15/90");
  EXPECT_NEAR(gen.additional_life_insurance(), 708812, 0.5);
  EXPECT_EQ(gen.disability_income_gap(), 1500);

  const std::string printed = s.Text("PRINTER.TXT");
  EXPECT_NE(printed.find("PERSONAL RETIREMENT ANALYSIS"), std::string::npos);
  EXPECT_NE(printed.find("( 6.00% After-Tax Growth Rate on $   80,000)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("                           INCOME PROTECTION ANALYSIS\n"), std::string::npos);

  // The recap ended the analysis: KOVEXM set the return code for KOVEX, and
  // the module DESKD left stays.
  EXPECT_EQ(s.Control().value,
            ControlOf({.run_mode = 7, .selected_module = 10, .disk_setup = 5, .mode_flag = 4, .return_code = 3}).value);
}

TEST(WholeWalk, DemonstrationModeShowsTheSamplesAndTouchesNoDataFile) {
  e2e::Session s;
  s.UseReal({"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"});
  // A regular walk first leaves the user's own files behind.
  ASSERT_EQ(s.Run("KOVEX", RegularWalk()).status, 0);
  std::vector<std::pair<std::string, Record>> before;
  for (const std::string& name : s.Files())
    if (name.ends_with(".DAT")) before.emplace_back(name, s.Bytes(name));
  ASSERT_EQ(before.size(), 13u);

  std::vector<std::string> a;
  Add(a, {"2", "1"});        // demonstration mode; total analysis
  Add(a, {"", "", ""});      // modules 2, 3 and 4 as they are
  Add(a, {""});              // DESKB
  Add(a, {"", "", "", "", ""});  // DESKC: set-up screen, the missing assumptions, confirm
  Add(a, {""});              // DESKC's summary: on to DESKD
  Add(a, {"1", "1", "2", "3", "4", "5", "", "6", "7", "8", "9", "10", ""});  // typed over in module 7
  Add(a, {"", "", "", ""});  // modules 7, 8, 9 and the recap
  Add(a, {"4"});             // leave at the main menu
  e2e::Result r = s.Run("KOVEX", a);
  ASSERT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.Count("?Redo from start"), 0u);
  EXPECT_TRUE(s.Starts().empty());
  ExpectInOrder(r.screen, {
      "Choose OPTION Desired (1 to 4):..... 2\n",
      "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE\n",
      "TOTAL PERSONAL YEARLY INCOME:.......................   $  113,000\n",
      "TOTAL EXPENSES:.....................................     -101,000\n",
      "PERSONAL NET WORTH:............................. $ 1,018,200\n",
      "ACTUAL Before Tax Rate Of Return:...........  6.93%\n",
      "EDUCATION EXPENSE PLANNING\n",
      "Lump Sum Now:..   $   65,787   $   48,325                            $  114,111\n",
      "KOVEX - RETIREMENT PLANNING - DEMONSTRATION MODE\n",
      "RETIREMENT PLANNING\n",
      // DESKD's samples, whatever was typed.
      "KOVEX - CAPITAL NEEDS (LIFE INSURANCE) PLANNING - DEMONSTRATION MODE\n",
      "ADDITIONAL LIFE INSURANCE NEEDED:................. $   924,471\n",
      "Capital to Pay the Gap for 20 Years:.............. $   315,669\n",
      "    10* $   449,236 $   325,120 $   199,596",
      " 2. INCOME/EXPENSE  Yearly Income:... $   113,000 Yearly Expenses:. $   101,000\n",
      " 9. TAX & INFLATION Real After-Tax Rate of Return:......       1.43%\n",
      "Choose OPTION Desired (1 to 4):..... 4\n",
  });
  for (const auto& [name, bytes] : before) EXPECT_EQ(s.Bytes(name), bytes) << name;
  EXPECT_EQ(s.Control().mode_flag(), 0);
  EXPECT_EQ(s.Control().selected_module(), 10);
}

}  // namespace
}  // namespace kovex
