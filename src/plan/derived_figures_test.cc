/*
 * Checks the working out of shared figures by building plans in memory, running
 * WorkOutDerivedFigures on them and reading the shared files back. The module files are made with
 * the modules' own encoders, so the tests state figures and not bytes. Two helpers move the three
 * shared records into and out of a plan. The first two tests compare results with known numbers,
 * and the last one checks that agreeing figures leave the files untouched and that a second run
 * changes nothing.
 */
#include "plan/derived_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/shared_files.h"
#include "deska/balance_sheet_files.h"
#include "deska/income_statement_files.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskc/deskc_fixture.h"

namespace kovex {
namespace {

SharedFiles SharedOf(const PlanFiles& p) {
  SharedFiles sh;
  sh.gen1 = p.RecordOf(kGen1File);
  sh.gen2 = p.RecordOf(kGen2File);
  sh.gen3 = p.RecordOf(kGen3File);
  return sh;
}

// All three files are written, even where a record is untouched, so a plan set up this way never
// exercises the case of a missing shared file.
void PutShared(PlanFiles& p, const SharedFiles& sh) {
  p.files[kGen1File.name] = sh.gen1;
  p.files[kGen2File.name] = sh.gen2;
  p.files[kGen3File.name] = sh.gen3;
}

TEST(DerivedFigures, ModuleTwoAndThreeTotalsAsWorkedByHand) {
  // Income is 60000 + 1200 = 61200 and expenses are 9000 + 12000 = 21000. Three months of those
  // expenses, 21000 / 4, make the guideline of 5250.
  IncomeExpense items;
  items.B(1) = 60000;
  items.B(3) = 1200;
  items.C(1) = 9000;
  items.C(2) = 12000;
  BalanceSheet sheet;
  // The assets add up to 10000 + 14000 + 1000 + 2000 + 500 = 27500, and the debts to 40000 + 700 +
  // 300 = 41000. The retirement accounts come to 1000 + 500 = 1500, without the vested pension.
  sheet.d1 = 10000;   // cash
  sheet.d6 = 14000;   // investments
  sheet.d12a = 1000;  // IRA/Keogh
  sheet.d12b = 2000;  // vested pension
  sheet.d12c = 500;   // annuities
  sheet.e1 = 40000;   // residence mortgage
  sheet.e3 = 700;     // policy loans
  sheet.e4 = 300;     // other liability
  PlanFiles p;
  SharedFiles sh;
  sh.set_inflation_rate(5);
  sh.set_total_yearly_income(1);  // stale totals of an earlier plan
  sh.set_total_liabilities(2);
  PutShared(p, sh);
  p.files[kIncomeFile.name] = EncodeIncomes(items);
  p.files[kExpenseFile.name] = EncodeExpenses(items);
  BalanceSheetRecords r = EncodeBalanceSheet(sheet);
  p.files[kBalanceFileA.name] = r.a;
  p.files[kBalanceFileB.name] = r.b;
  p.files[kBalanceFileC.name] = r.c;

  std::vector<DerivedChange> changes;
  const SharedFiles out = SharedOf(WorkOutDerivedFigures(p, &changes));
  EXPECT_EQ(out.income(1), 60000.0f);
  EXPECT_EQ(out.total_yearly_income(), 61200.0f);
  EXPECT_EQ(out.total_yearly_expenses(), 21000.0f);
  EXPECT_EQ(out.emergency_fund_guideline(), 5250.0f);  // three months
  EXPECT_EQ(out.total_personal_assets(), 27500.0f);
  EXPECT_EQ(out.total_liabilities(), 41000.0f);
  EXPECT_EQ(out.total_cash_assets(), 10000.0f);
  EXPECT_EQ(out.total_investment_assets(), 14000.0f);
  EXPECT_EQ(out.cash_and_investment_assets(), 24000.0f);
  EXPECT_EQ(out.vested_pension_interest(), 2000.0f);
  EXPECT_EQ(out.retirement_account_assets(), 1500.0f);
  EXPECT_EQ(out.mortgage_balances(), 40000.0f);
  EXPECT_EQ(out.insurance_policy_loans(), 700.0f);
  EXPECT_EQ(out.other_liabilities(), 300.0f);
  EXPECT_EQ(out.actual_before_tax_rate_of_return(), 5.0f);  // 1200 x 100 / 24000
  // An economic assumption is no derived figure; its bytes stay.
  EXPECT_EQ(out.gen1.at(0), sh.gen1.at(0));
  EXPECT_EQ(out.inflation_rate(), 5.0f);
  bool named = false;
  // The entry must carry both the stale figure and the new one, so this fails if the stored value
  // is read after the record has been updated.
  for (const DerivedChange& c : changes)
    named = named || (c.file == "GEN2.DAT" && c.field == "total yearly income" && c.stored == 1 && c.worked_out == 61200);
  EXPECT_TRUE(named);
}

TEST(DerivedFigures, ResultsOfRetirementAndCapitalNeeds) {
  PlanFiles p;
  PutShared(p, testing::WorkedExampleShared());
  p.files[kRetirementFile.name] = EncodeRetirement(testing::WorkedExampleFigures(), {});
  CapitalNeedsItems in;
  // A need of 15000 less the 5000 in I(9) leaves 10000 of insurance to buy.
  in.I(1) = 15000;
  in.I(9) = 5000;
  p.files[kCapitalNeedsFile.name] = EncodeCapitalNeeds(in);
  const SharedFiles out = SharedOf(WorkOutDerivedFigures(p));
  EXPECT_EQ(std::lround(out.lump_sum_to_invest_now()), 84888);  // the worked example's
  EXPECT_EQ(out.additional_life_insurance(), 10000.0f);
}

TEST(DerivedFigures, NothingChangesWhereTheyAgreeOrNoModuleHasFiles) {
  PlanFiles p;
  PutShared(p, testing::WorkedExampleShared());
  // The odd byte would show up in the comparison of whole files below if the record were built
  // anew instead of being kept.
  p.files[kGen3File.name][133] = 'x';  // no field's byte
  std::vector<DerivedChange> changes;
  EXPECT_EQ(WorkOutDerivedFigures(p, &changes).files, p.files);
  EXPECT_TRUE(changes.empty());
  // Once worked out, working out again changes nothing.
  p.files[kRetirementFile.name] = EncodeRetirement(testing::WorkedExampleFigures(), {});
  // No list is passed in this first run, so the vector is still empty and the last check speaks
  // for the second run alone.
  PlanFiles once = WorkOutDerivedFigures(p);
  EXPECT_NE(once.files, p.files);
  EXPECT_EQ(WorkOutDerivedFigures(once, &changes).files, once.files);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace kovex
