// The balance sheet's totals: group totals, total assets and liabilities.
#pragma once

#include "common/real_math.h"
#include "deska/balance_sheet_files.h"

namespace kovex {

struct BalanceSheetTotals {
  float total_cash_assets = 0;
  float total_investment_assets = 0;
  float insurance_and_pension_assets = 0;
  float total_fixed_assets = 0;
  float total_other_assets = 0;
  float total_personal_assets = 0;
  float installment_loans = 0;
  float total_liabilities = 0;
  float mortgage_balances = 0;
  float other_liabilities = 0;
  float insurance_policy_loans = 0;
  float cash_and_investment_assets = 0;
};

// The thirteen figures in order (IRA/Keogh/pension assets into the sheet);
// every sum adds its terms left to right, each step a float.
void ComputeBalanceSheetTotals(BalanceSheet& s, BalanceSheetTotals& t);

// The retirement account assets the shared files carry for retirement
// planning: D(12a) + D(12c) (the vested pension interest, D(12b), travels
// apart).
inline float RetirementAccountAssets(const BalanceSheet& s) { return SumOf({s.d12a, s.d12c}); }

// Total personal assets less total liabilities (shown, never stored).
inline float NetWorth(const BalanceSheetTotals& t) {
  return StoreReal(D(t.total_personal_assets) - D(t.total_liabilities));
}

}  // namespace kovex
