// The economic assumptions of module 4: the four assumptions the later
// planning modules compute with and the two rates worked out from them. They
// live in DESKA's memory and travel in the shared planning summary files.
#pragma once

#include "common/real_math.h"

namespace kovex {

struct EconomicAssumptions {
  float before_tax_yield_rate = 0;             // F(1), percent
  float inflation_rate = 0;                    // F(2), percent
  float marginal_tax_bracket = 0;              // F(3), percent
  float emergency_fund_amount = 0;             // F(4), dollars
  float actual_before_tax_rate_of_return = 0;  // percent
  float after_tax_rate = 0;                    // percent; kept in no file
};

// The actual before-tax rate of return: investment income x 100 / cash and
// investment assets, each step a float, when those assets are at least 1;
// below that the rate is left as it stands.
inline void RefreshActualRate(float investment_income, float cash_and_investment_assets, float& actual_rate) {
  if (cash_and_investment_assets >= 1) {
    float hundredfold = StoreReal(D(investment_income) * 100);
    actual_rate = StoreReal(D(hundredfold) / D(cash_and_investment_assets));
  }
}

}  // namespace kovex
