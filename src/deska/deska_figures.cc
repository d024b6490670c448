// DESKA's fields of the shared planning summary files.
#include "deska/deska_figures.h"

#include "common/data_store.h"
#include "common/real_math.h"

namespace kovex {

namespace {

// Every numeric field of the shared files that DESKA reads and writes back,
// beside the figure it holds; B(1) to B(4) and the two text fields follow
// their own rules below.
#define FIELD(name, figure) \
  SharedFigure<DeskaFigures> { &SharedFiles::name, &SharedFiles::set_##name, [](DeskaFigures& f) -> float& { return figure; } }
const SharedFigure<DeskaFigures> kSharedFigures[] = {
    FIELD(inflation_rate, f.assumptions.inflation_rate),
    FIELD(marginal_tax_bracket, f.assumptions.marginal_tax_bracket),
    FIELD(before_tax_yield_rate, f.assumptions.before_tax_yield_rate),
    FIELD(actual_before_tax_rate_of_return, f.assumptions.actual_before_tax_rate_of_return),
    FIELD(emergency_fund_amount, f.assumptions.emergency_fund_amount),
    FIELD(total_personal_assets, f.balance_totals.total_personal_assets),
    FIELD(total_liabilities, f.balance_totals.total_liabilities),
    FIELD(total_yearly_income, f.income_totals.total_yearly_income),
    FIELD(total_yearly_expenses, f.income_totals.total_yearly_expenses),
    FIELD(total_cash_assets, f.balance_totals.total_cash_assets),
    FIELD(vested_pension_interest, f.vested_pension_interest),
    FIELD(mortgage_balances, f.balance_totals.mortgage_balances),
    FIELD(insurance_policy_loans, f.balance_totals.insurance_policy_loans),
    FIELD(other_liabilities, f.balance_totals.other_liabilities),
    FIELD(emergency_fund_guideline, f.income_totals.emergency_fund_guideline),
    FIELD(retirement_account_assets, f.retirement_account_assets),
    FIELD(total_investment_assets, f.balance_totals.total_investment_assets),
    FIELD(cash_and_investment_assets, f.balance_totals.cash_and_investment_assets),
};
#undef FIELD

}  // namespace

void ReadSharedFigures(DataStore& store, DeskaFigures& f) {
  f.shared = ReadSharedFiles(store);
  const SharedFiles& s = f.shared;
  TakeSharedFigures(s, kSharedFigures, f);
  for (int i = 1; i <= 4; ++i) f.income.B(i) = s.income(i);
  f.balance_sheet_date = s.balance_sheet_date();
  f.date_answer = s.date_answer();
}

void PutSharedFigures(DeskaFigures& f) {
  SharedFiles& s = f.shared;
  PutSharedFigures(s, kSharedFigures, f);
  for (int i = 1; i <= 4; ++i) s.set_income(i, f.income.B(i));
  if (f.balance_sheet_date != s.balance_sheet_date()) s.set_balance_sheet_date(f.balance_sheet_date);
  if (f.date_answer != s.date_answer()) s.set_date_answer(f.date_answer);
}

void BalanceSheetTotalsStep(DeskaFigures& f) {
  ComputeBalanceSheetTotals(f.balance_sheet, f.balance_totals);
  EconomicAssumptions& e = f.assumptions;
  RefreshActualRate(f.income.B(3), f.balance_totals.cash_and_investment_assets, e.actual_before_tax_rate_of_return);
  e.after_tax_rate = AfterTaxRate(e.marginal_tax_bracket, e.before_tax_yield_rate);
  f.income_totals.emergency_fund_guideline = EmergencyFundGuideline(f.income_totals.total_yearly_expenses);
}

void LoadSampleAssumptions(float mode_flag, DeskaFigures& f) {
  if (mode_flag > 0) return;
  EconomicAssumptions& e = f.assumptions;
  f.income.B(3) = 12000;
  f.balance_totals.cash_and_investment_assets = 173200;
  e.actual_before_tax_rate_of_return = 6.93f;
  e.before_tax_yield_rate = 10;
  e.inflation_rate = 5;
  e.marginal_tax_bracket = 35;
  e.after_tax_rate = 6.5f;
  f.income_totals.emergency_fund_guideline = 25250;
  e.emergency_fund_amount = 20000;
}

void AssumptionsSummaryStep(float mode_flag, DeskaFigures& f) {
  LoadSampleAssumptions(mode_flag, f);
  EconomicAssumptions& e = f.assumptions;
  RefreshActualRate(f.income.B(3), f.balance_totals.cash_and_investment_assets, e.actual_before_tax_rate_of_return);
  // A rate above 1000% (assets of a few dollars) is taken as none.
  if (e.actual_before_tax_rate_of_return > 1000) e.actual_before_tax_rate_of_return = 0;
  e.after_tax_rate = AfterTaxRate(e.marginal_tax_bracket, e.before_tax_yield_rate);
}

bool WriteSharedFigures(Console& con, DataStore& store, DeskaFigures& f) {
  PutSharedFigures(f);
  return WriteSharedFilesOrWarn(con, store, f.shared);
}

}  // namespace kovex
