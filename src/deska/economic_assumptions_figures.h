// The economic assumptions as module 4 (and the balance-sheet totals step)
// see them: a view on the figures DESKA keeps in memory, which travel in the
// shared planning summary files.
#pragma once

namespace kovex {

struct EconomicAssumptions {
  float& before_tax_yield_rate;             // F(1), percent
  float& inflation_rate;                    // F(2), percent
  float& marginal_tax_bracket;              // F(3), percent
  float& emergency_fund_amount;             // F(4), dollars
  float& actual_before_tax_rate_of_return;  // percent
  float& after_tax_rate;                    // percent; kept in no file
  float& emergency_fund_guideline;          // three months of expenses
  float& investment_income;                 // B(3) of module 2
  float& cash_and_investment_assets;        // of module 3
};

// The actual before-tax rate of return: B(3) x 100 / cash and investment
// assets, each step a float, when those assets are at least 1; below that the
// rate is left as it stands.
inline void RefreshActualRate(const EconomicAssumptions& e) {
  if (e.cash_and_investment_assets >= 1) {
    float hundredfold = e.investment_income * 100.0f;
    e.actual_before_tax_rate_of_return = hundredfold / e.cash_and_investment_assets;
  }
}

// after-tax rate := (1 - F(3) / 100) x F(1), each step a float.
inline float AfterTaxRate(float marginal_tax_bracket, float before_tax_yield_rate) {
  float share = marginal_tax_bracket / 100.0f;
  float kept = 1.0f - share;
  return kept * before_tax_yield_rate;
}

}  // namespace kovex
