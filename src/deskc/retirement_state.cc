// Loading module 6's figures and handing them back to the shared records.
#include "deskc/retirement_state.h"

#include "common/data_store.h"

namespace kovex {

void LoadRetirement(const DataStore& store, RetirementState& s) {
  s.shared = ReadSharedFiles(store);
  const SharedFiles& sh = s.shared;
  RetirementFigures& f = s.fig;
  f.inflation = sh.inflation_rate();
  f.tax_bracket = sh.marginal_tax_bracket();
  s.retirement_bypass_answer = sh.retirement_bypass_answer();
  f.yield_rate = sh.before_tax_yield_rate();
  f.total_cash_assets = sh.total_cash_assets();
  f.vested_pension_interest = sh.vested_pension_interest();
  f.retirement_account_assets = sh.retirement_account_assets();
  f.total_investment_assets = sh.total_investment_assets();
  f.sale_of_assets = sh.sale_of_assets_at_retirement();
  s.sale_of_assets_answer = sh.sale_of_assets_answer();
  ReadRetirement(store, f, s.file);
}

void PutSharedFigures(RetirementState& s) {
  SharedFiles& sh = s.shared;
  const RetirementFigures& f = s.fig;
  sh.set_inflation_rate(f.inflation);
  sh.set_marginal_tax_bracket(f.tax_bracket);
  sh.set_retirement_bypass_answer(s.retirement_bypass_answer);
  sh.set_before_tax_yield_rate(f.yield_rate);
  sh.set_total_cash_assets(f.total_cash_assets);
  sh.set_sale_of_assets_at_retirement(f.sale_of_assets);
  sh.set_sale_of_assets_answer(s.sale_of_assets_answer);
}

}  // namespace kovex
