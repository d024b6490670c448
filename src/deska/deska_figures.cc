// DESKA's fields of the shared planning summary files.
#include "deska/deska_figures.h"

#include "common/data_store.h"
#include "common/real_math.h"

namespace kovex {

namespace {

// Every numeric field of the shared files that DESKA reads and writes back,
// beside the figure it holds; B(1) to B(4) and the two text fields follow
// their own rules below.
const SharedFigure<DeskaFigures> kSharedFigures[] = {
    {&SharedFiles::inflation_rate, &SharedFiles::set_inflation_rate,
     [](DeskaFigures& f) -> float& { return f.assumptions.inflation_rate; }},
    {&SharedFiles::marginal_tax_bracket, &SharedFiles::set_marginal_tax_bracket,
     [](DeskaFigures& f) -> float& { return f.assumptions.marginal_tax_bracket; }},
    {&SharedFiles::before_tax_yield_rate, &SharedFiles::set_before_tax_yield_rate,
     [](DeskaFigures& f) -> float& { return f.assumptions.before_tax_yield_rate; }},
    {&SharedFiles::actual_before_tax_rate_of_return, &SharedFiles::set_actual_before_tax_rate_of_return,
     [](DeskaFigures& f) -> float& { return f.assumptions.actual_before_tax_rate_of_return; }},
    {&SharedFiles::emergency_fund_amount, &SharedFiles::set_emergency_fund_amount,
     [](DeskaFigures& f) -> float& { return f.assumptions.emergency_fund_amount; }},
    {&SharedFiles::total_personal_assets, &SharedFiles::set_total_personal_assets,
     [](DeskaFigures& f) -> float& { return f.balance_totals.total_personal_assets; }},
    {&SharedFiles::total_liabilities, &SharedFiles::set_total_liabilities,
     [](DeskaFigures& f) -> float& { return f.balance_totals.total_liabilities; }},
    {&SharedFiles::total_yearly_income, &SharedFiles::set_total_yearly_income,
     [](DeskaFigures& f) -> float& { return f.income_totals.total_yearly_income; }},
    {&SharedFiles::total_yearly_expenses, &SharedFiles::set_total_yearly_expenses,
     [](DeskaFigures& f) -> float& { return f.income_totals.total_yearly_expenses; }},
    {&SharedFiles::total_cash_assets, &SharedFiles::set_total_cash_assets,
     [](DeskaFigures& f) -> float& { return f.balance_totals.total_cash_assets; }},
    {&SharedFiles::vested_pension_interest, &SharedFiles::set_vested_pension_interest,
     [](DeskaFigures& f) -> float& { return f.vested_pension_interest; }},
    {&SharedFiles::mortgage_balances, &SharedFiles::set_mortgage_balances,
     [](DeskaFigures& f) -> float& { return f.balance_totals.mortgage_balances; }},
    {&SharedFiles::insurance_policy_loans, &SharedFiles::set_insurance_policy_loans,
     [](DeskaFigures& f) -> float& { return f.balance_totals.insurance_policy_loans; }},
    {&SharedFiles::other_liabilities, &SharedFiles::set_other_liabilities,
     [](DeskaFigures& f) -> float& { return f.balance_totals.other_liabilities; }},
    {&SharedFiles::emergency_fund_guideline, &SharedFiles::set_emergency_fund_guideline,
     [](DeskaFigures& f) -> float& { return f.income_totals.emergency_fund_guideline; }},
    {&SharedFiles::retirement_account_assets, &SharedFiles::set_retirement_account_assets,
     [](DeskaFigures& f) -> float& { return f.retirement_account_assets; }},
    {&SharedFiles::total_investment_assets, &SharedFiles::set_total_investment_assets,
     [](DeskaFigures& f) -> float& { return f.balance_totals.total_investment_assets; }},
    {&SharedFiles::cash_and_investment_assets, &SharedFiles::set_cash_and_investment_assets,
     [](DeskaFigures& f) -> float& { return f.balance_totals.cash_and_investment_assets; }},
};

}  // namespace

// Keeps the whole record in f.shared as well as copying out DESKA's figures, because
// WriteSharedFigures later puts the figures back into that same record and writes it.
void ReadSharedFigures(DataStore& store, DeskaFigures& f) {
  f.shared = ReadSharedFiles(store);
  TakeSharedFigures(f);
}

// Copies from the record already in memory, without touching the files. The call with three
// arguments is the overload that walks the table, not a recursion.
void TakeSharedFigures(DeskaFigures& f) {
  const SharedFiles& s = f.shared;
  TakeSharedFigures(s, kSharedFigures, f);
  for (int i = 1; i <= 4; ++i) f.income.B(i) = s.income(i);
  f.balance_sheet_date = s.balance_sheet_date();
  f.date_answer = s.date_answer();
}

// The reverse of TakeSharedFigures. It changes the record in memory and has to run before a write,
// or the files would get the figures as they were last read.
void PutSharedFigures(DeskaFigures& f) {
  SharedFiles& s = f.shared;
  PutSharedFigures(s, kSharedFigures, f);
  for (int i = 1; i <= 4; ++i) s.set_income(i, f.income.B(i));
  // The two texts are set only when they differ, so an unchanged text leaves its field in the
  // record untouched.
  if (f.balance_sheet_date != s.balance_sheet_date()) s.set_balance_sheet_date(f.balance_sheet_date);
  if (f.date_answer != s.date_answer()) s.set_date_answer(f.date_answer);
}

// The totals come first because the rate below divides by the cash and investment assets they
// produce.
void BalanceSheetTotalsStep(DeskaFigures& f) {
  ComputeBalanceSheetTotals(f.balance_sheet, f.balance_totals);
  EconomicAssumptions& e = f.assumptions;
  // For the samples 12,000 * 100 / 173,200 gives about 6.93. With assets below one dollar the
  // previous rate stays, which is why the rate is passed in to be changed and not returned.
  RefreshActualRate(f.income.B(3), f.balance_totals.cash_and_investment_assets, e.actual_before_tax_rate_of_return);
  // A yield of 10 in a 35 percent bracket leaves 6.5.
  e.after_tax_rate = AfterTaxRate(e.marginal_tax_bracket, e.before_tax_yield_rate);
  // A quarter of the yearly expenses: 101,000 gives 25,250.
  f.income_totals.emergency_fund_guideline = EmergencyFundGuideline(f.income_totals.total_yearly_expenses);
}

// Does nothing in regular mode. Otherwise it overwrites these figures on every call, whatever
// stood in them before.
void LoadSampleAssumptions(float mode_flag, DeskaFigures& f) {
  if (mode_flag > 0) return;
  EconomicAssumptions& e = f.assumptions;
  f.income.B(3) = 12000;
  // The same sum the sample balance sheet gives, 59,200 + 114,000, set directly so that module 4
  // has it without the totals step of module 3.
  f.balance_totals.cash_and_investment_assets = 173200;
  // A rounded value; the summary step replaces it at once with the quotient computed from the two
  // figures above.
  e.actual_before_tax_rate_of_return = 6.93f;
  e.before_tax_yield_rate = 10;
  e.inflation_rate = 5;
  e.marginal_tax_bracket = 35;
  e.after_tax_rate = 6.5f;
  f.income_totals.emergency_fund_guideline = 25250;
  e.emergency_fund_amount = 20000;
}

// The order matters: the samples supply the inputs, the rate is computed from them, and the limit
// is applied to the fresh rate.
void AssumptionsSummaryStep(float mode_flag, DeskaFigures& f) {
  LoadSampleAssumptions(mode_flag, f);
  EconomicAssumptions& e = f.assumptions;
  RefreshActualRate(f.income.B(3), f.balance_totals.cash_and_investment_assets, e.actual_before_tax_rate_of_return);
  // A rate above 1000% (assets of a few dollars) is taken as none.
  if (e.actual_before_tax_rate_of_return > 1000) e.actual_before_tax_rate_of_return = 0;
  // Computed again here because the bracket or the yield may have changed since the balance sheet
  // step last ran.
  e.after_tax_rate = AfterTaxRate(e.marginal_tax_bracket, e.before_tax_yield_rate);
}

// The figures go into the record before the write, so f.shared already holds the new values even
// when the write fails and the result is false.
bool WriteSharedFigures(Console& con, DataStore& store, DeskaFigures& f) {
  PutSharedFigures(f);
  return WriteSharedFilesOrWarn(con, store, f.shared);
}

}  // namespace kovex
