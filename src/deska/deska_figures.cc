// DESKA's fields of the shared planning summary files.
#include "deska/deska_figures.h"

#include "common/data_store.h"
#include "common/real_math.h"

namespace kovex {

void ReadSharedFigures(const DataStore& store, DeskaFigures& f) {
  f.shared = ReadSharedFiles(store);
  const SharedFiles& s = f.shared;
  BalanceSheetTotals& t = f.balance_totals;

  f.assumptions.inflation_rate = s.inflation_rate();
  f.assumptions.marginal_tax_bracket = s.marginal_tax_bracket();
  f.assumptions.before_tax_yield_rate = s.before_tax_yield_rate();
  f.assumptions.actual_before_tax_rate_of_return = s.actual_before_tax_rate_of_return();
  f.balance_sheet_date = s.balance_sheet_date();
  f.date_answer = s.date_answer();

  f.assumptions.emergency_fund_amount = s.emergency_fund_amount();
  t.total_personal_assets = s.total_personal_assets();
  t.total_liabilities = s.total_liabilities();
  f.income_totals.total_yearly_income = s.total_yearly_income();
  f.income_totals.total_yearly_expenses = s.total_yearly_expenses();
  t.total_cash_assets = s.total_cash_assets();
  f.vested_pension_interest = s.vested_pension_interest();
  t.mortgage_balances = s.mortgage_balances();
  t.insurance_policy_loans = s.insurance_policy_loans();
  t.other_liabilities = s.other_liabilities();
  f.income_totals.emergency_fund_guideline = s.emergency_fund_guideline();
  f.retirement_account_assets = s.retirement_account_assets();
  t.total_investment_assets = s.total_investment_assets();

  for (int i = 1; i <= 4; ++i) f.income.B(i) = s.income(i);
  t.cash_and_investment_assets = s.cash_and_investment_assets();
}

void PutSharedFigures(DeskaFigures& f) {
  SharedFiles& s = f.shared;
  const BalanceSheetTotals& t = f.balance_totals;

  s.set_inflation_rate(f.assumptions.inflation_rate);
  s.set_marginal_tax_bracket(f.assumptions.marginal_tax_bracket);
  s.set_before_tax_yield_rate(f.assumptions.before_tax_yield_rate);
  s.set_actual_before_tax_rate_of_return(f.assumptions.actual_before_tax_rate_of_return);
  if (f.balance_sheet_date != s.balance_sheet_date()) s.set_balance_sheet_date(f.balance_sheet_date);
  if (f.date_answer != s.date_answer()) s.set_date_answer(f.date_answer);

  s.set_emergency_fund_amount(f.assumptions.emergency_fund_amount);
  s.set_total_personal_assets(t.total_personal_assets);
  s.set_total_liabilities(t.total_liabilities);
  s.set_total_yearly_income(f.income_totals.total_yearly_income);
  s.set_total_yearly_expenses(f.income_totals.total_yearly_expenses);
  s.set_total_cash_assets(t.total_cash_assets);
  s.set_vested_pension_interest(f.vested_pension_interest);
  s.set_mortgage_balances(t.mortgage_balances);
  s.set_insurance_policy_loans(t.insurance_policy_loans);
  s.set_other_liabilities(t.other_liabilities);
  s.set_emergency_fund_guideline(f.income_totals.emergency_fund_guideline);
  s.set_retirement_account_assets(f.retirement_account_assets);
  s.set_total_investment_assets(t.total_investment_assets);

  for (int i = 1; i <= 4; ++i) s.set_income(i, f.income.B(i));
  s.set_cash_and_investment_assets(t.cash_and_investment_assets);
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

bool WriteSharedFigures(Console& con, const DataStore& store, DeskaFigures& f) {
  PutSharedFigures(f);
  return WriteSharedFilesOrWarn(con, store, f.shared);
}

}  // namespace kovex
