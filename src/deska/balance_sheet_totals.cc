// The balance sheet totals, in their order.
#include "deska/balance_sheet_totals.h"

#include "common/real_math.h"

namespace kovex {

// Fills the totals from the sheet's items, in an order where sums used by later sums come first.
// The pension sum goes back into the sheet itself, and the grand totals build on the group totals,
// so the steps cannot be rearranged freely.
void ComputeBalanceSheetTotals(BalanceSheet& s, BalanceSheetTotals& t) {
  t.total_cash_assets = SumOf({s.d1, s.d2, s.d3, s.d4, s.d5});
  t.total_investment_assets = SumOf({s.d6, s.d7, s.d8, s.d9, s.d10});
  s.ira_keogh_pension_assets = SumOf({s.d12a, s.d12b, s.d12c});
  t.insurance_and_pension_assets = SumOf({s.d11, s.ira_keogh_pension_assets});
  t.total_fixed_assets = SumOf({s.d13, s.d14, s.d15, s.d16, s.d17, s.d18});
  t.total_other_assets = SumOf({s.d19, s.d20, s.d21});
  t.total_personal_assets = SumOf({t.total_cash_assets, t.total_investment_assets, t.insurance_and_pension_assets,
                                   t.total_fixed_assets, t.total_other_assets});
  t.installment_loans = SumOf({s.e4, s.e5, s.e6});
  t.total_liabilities = SumOf({t.installment_loans, s.e1, s.e2, s.e3, s.e7, s.e8, s.e9, s.e10});
  t.mortgage_balances = SumOf({s.e1, s.e2});
  float mortgages_and_loans = SumOf({s.e1, s.e2, s.e3});
  // Everything owed beyond mortgages and policy loans, installment loans included: 422,000 -
  // 136,000 = 286,000 for the samples.
  t.other_liabilities = StoreReal(D(t.total_liabilities) - D(mortgages_and_loans));
  t.insurance_policy_loans = s.e3;
  t.cash_and_investment_assets = SumOf({t.total_cash_assets, t.total_investment_assets});
}

}  // namespace kovex
