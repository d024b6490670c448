// DESKA's fields of the shared planning summary files.
#include "deska/deska_figures.h"

#include "common/data_store.h"

namespace kovex {

void ReadSharedFigures(const DataStore& store, DeskaFigures& f) {
  f.shared = ReadSharedFiles(store);
  const SharedFiles& s = f.shared;
  BalanceSheetTotals& t = f.balance_totals;

  f.inflation_rate = s.inflation_rate();
  f.marginal_tax_bracket = s.marginal_tax_bracket();
  f.before_tax_yield_rate = s.before_tax_yield_rate();
  f.actual_before_tax_rate_of_return = s.actual_before_tax_rate_of_return();
  f.balance_sheet_date = s.balance_sheet_date();
  f.date_answer = s.date_answer();

  f.emergency_fund_amount = s.emergency_fund_amount();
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

  s.set_inflation_rate(f.inflation_rate);
  s.set_marginal_tax_bracket(f.marginal_tax_bracket);
  s.set_before_tax_yield_rate(f.before_tax_yield_rate);
  s.set_actual_before_tax_rate_of_return(f.actual_before_tax_rate_of_return);
  if (f.balance_sheet_date != s.balance_sheet_date()) s.set_balance_sheet_date(f.balance_sheet_date);
  if (f.date_answer != s.date_answer()) s.set_date_answer(f.date_answer);

  s.set_emergency_fund_amount(f.emergency_fund_amount);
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

bool WriteSharedFigures(Console& con, const DataStore& store, DeskaFigures& f) {
  PutSharedFigures(f);
  return WriteSharedFilesOrWarn(con, store, f.shared);
}

}  // namespace kovex
