// Retirement funding arithmetic.
#include "deskc/retirement_calc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace kovex {

namespace {

// A year counter held in a float stops advancing at 2^24, so years beyond
// that are taken as 2^24: the yearly loop ends for any age that can be typed.
constexpr uint64_t kMostYearlyPasses = uint64_t{1} << 24;

void TakeSharedBalances(RetirementFigures& f) {
  f.current_cash = StoreReal(D(f.total_cash_assets) + D(f.total_investment_assets));
  f.pension_balance = f.vested_pension_interest;
  f.ira_balance = f.retirement_account_assets;
}

}  // namespace

float RetirementFigures::FutureNetAmount() const {
  return StoreReal(D(total_future_income) - D(income_required));
}

float Accumulate(float a, float q, float t) {
  if (a == 0) return 0;
  float factor = StoreReal(1 + D(q) / 100);
  if (factor <= 0) factor = 0;
  float balance = a;
  // Only whole years count. Once a pass leaves the balance unchanged every
  // later pass would too (the yearly step is monotone), so stopping there
  // gives the same result sooner.
  uint64_t passes = 0;
  if (t >= 1) passes = t >= static_cast<float>(kMostYearlyPasses) ? kMostYearlyPasses : static_cast<uint64_t>(t);
  for (uint64_t k = 1; k <= passes; ++k) {
    float next = StoreReal(D(balance) * D(factor) + D(a));
    if (next == balance) break;
    balance = next;
  }
  return balance;
}

float GrownBalance(float q, float t, float balance, float yearly) {
  return StoreReal(Growth(q, t) * D(balance) + D(Accumulate(yearly, q, t)));
}

void IncomeProjection(RetirementFigures& f) {
  f.after_tax_rate = AfterTaxRate(f.tax_bracket, f.yield_rate);
  f.PAGER2 = StoreReal(D(f.PAGER1) - D(f.AGE1));
  if (f.PAGER2 < 0.0001f) f.PAGER2 = 0.0001f;
  f.income_required = StoreReal(Growth(f.inflation, f.PAGER2) * D(f.desired_income));
  TakeSharedBalances(f);
}

void AverageProjection(RetirementFigures& f) {
  f.retirement_age_entered = f.PAGER1;
  float halfway = StoreReal((D(f.PAGER1) + D(f.AGEF6)) / 2);
  float years = StoreReal(D(halfway) - D(f.AGE1));
  if (years < 0.0001f) years = 0.0001f;
  f.income_required = StoreReal(Growth(f.inflation, years) * D(f.desired_income));
  TakeSharedBalances(f);
}

float GrownBenefit(float rate, float years, float benefit) {
  return StoreReal(Growth(rate, years) * D(benefit));
}

void ComputeRetirement(RetirementFigures& f) {
  // 1 to 3: the income need, on the normal or the average path.
  f.after_tax_rate = AfterTaxRate(f.tax_bracket, f.yield_rate);
  if (f.AverageInUse()) {
    float years = StoreReal((D(f.AGEF6) + D(f.PAGER1)) / 2 - D(f.AGE1));
    f.income_required = StoreReal(Growth(f.inflation, years) * D(f.desired_income));
    f.PAGER2 = StoreReal(D(f.PAGER1) - D(f.AGE1));
  } else {
    f.PAGER2 = StoreReal(D(f.PAGER1) - D(f.AGE1));
    if (f.PAGER2 < 0.0001f) f.PAGER2 = 0.0001f;
    f.income_required = StoreReal(Growth(f.inflation, f.PAGER2) * D(f.desired_income));
  }
  // 4, 5.
  TakeSharedBalances(f);
  f.ira_after_tax_rate = AfterTaxRate(f.tax_bracket, f.ira_rate);
  f.pension_after_tax_rate = AfterTaxRate(f.tax_bracket, f.pension_rate);

  // 6 to 8: the balances at retirement.
  const float r = f.after_tax_rate;
  const float n = f.PAGER2;
  f.cash_at_retirement = GrownBalance(r, n, f.reserved_cash, f.yearly_contribution);
  f.ira_at_retirement = GrownBalance(f.ira_rate, n, f.ira_balance, f.ira_additions);
  f.pension_at_retirement = GrownBalance(f.pension_rate, n, f.pension_balance, f.pension_additions);

  // 9 to 11: monthly income at retirement.
  f.cash_earnings = StoreReal(D(f.cash_at_retirement) * D(r) / 1200);
  f.ira_earnings = StoreReal(D(f.ira_at_retirement) * D(f.ira_after_tax_rate) / 1200);
  f.pension_earnings = StoreReal(D(f.pension_at_retirement) * D(f.pension_after_tax_rate) / 1200);
  f.social_security_adjusted = GrownBenefit(f.social_security_rate, n, f.social_security);
  f.other_benefit_adjusted = GrownBenefit(f.other_benefit_rate, n, f.other_benefit);
  f.total_future_income = StoreReal(D(f.social_security_adjusted) + D(f.other_benefit_adjusted) +
                                    D(f.cash_earnings) + D(f.ira_earnings) + D(f.pension_earnings));

  // 12 to 14: the shortfall and the capital that funds it.
  f.PAGER2 = StoreReal(D(f.PAGER1) - D(f.AGE1));
  f.amount_to_fund = StoreReal(D(f.income_required) - D(f.total_future_income));
  const bool shortfall = !(f.amount_to_fund < 1);
  if (!shortfall) {
    f.amount_to_fund = 0;
    if (f.after_tax_rate < 0.001f) f.after_tax_rate = 0.0001f;
  }
  // A capital whose after-tax earnings never pay anything cannot fund a
  // shortfall: it is reported as not fundable (K, L and YA 0).
  const bool fundable = !shortfall || f.after_tax_rate > 0;
  if (!fundable) {
    f.total_to_have = 0;
  } else {
    f.total_to_have = StoreReal(D(f.amount_to_fund) * 12 * 100 / D(f.after_tax_rate) - D(f.sale_of_assets));
  }
  if (!shortfall) f.total_to_have = 0;

  // 15 to 17: funded now or by yearly additions.
  if (f.PAGER2 < 1) f.PAGER2 = 1;
  if (!fundable) {
    f.lump_sum_now = 0;
    f.yearly_additions = 0;
    return;
  }
  const double g = Growth(f.after_tax_rate, f.PAGER2);
  f.lump_sum_now = StoreReal(D(f.total_to_have) / g);
  f.yearly_additions = StoreReal(D(f.total_to_have) / (g - 1) * D(f.after_tax_rate) / 100);
  if (f.yearly_additions < 1) f.yearly_additions = 0;
}

void ApplySampleFigures(RetirementFigures& f) {
  f.AGE1 = 55;
  f.PAGER1 = 62;
  f.PAGER2 = 7;
  f.desired_income = 5500;
  f.income_required = 7739;
  f.yield_rate = 10;
  f.tax_bracket = 35;
  f.after_tax_rate = 6.5f;
  f.reserved_cash = 173200;
  f.yearly_contribution = 7000;
  f.cash_at_retirement = 339689;
  f.cash_earnings = 1840;
  f.ira_balance = 71000;
  f.ira_additions = 4000;
  f.ira_rate = 10;
  f.ira_after_tax_rate = 6.5f;
  f.ira_at_retirement = 184103;
  f.ira_earnings = 997;
  f.pension_balance = 240000;
  f.pension_rate = 10;
  f.pension_after_tax_rate = 6.5f;
  f.pension_at_retirement = 467692;
  f.pension_earnings = 2533;
  f.social_security = 1100;
  f.social_security_rate = 4;
  f.social_security_adjusted = 1448;
  f.other_benefit = 400;
  f.other_benefit_rate = 5;
  f.other_benefit_adjusted = 563;
  f.total_future_income = 7381;
  f.amount_to_fund = 358;
  f.sale_of_assets = 0;
  RestoreSampleResults(f);
}

void ClearAgeAbove98(RetirementFigures& f) {
  if (f.AGE1 > 98) f.AGE1 = 0;
}

void ClearTinyResults(RetirementFigures& f) {
  if (f.amount_to_fund < 0.0001f) f.amount_to_fund = 0;
  if (f.total_to_have < 0.0001f) f.total_to_have = 0;
  if (f.lump_sum_now < 0.0001f) f.lump_sum_now = 0;
}

void RestoreSampleResults(RetirementFigures& f) {
  f.total_to_have = 66120;
  f.lump_sum_now = 42549;
  f.yearly_additions = 7758;
  f.tax_bracket = 35;
}

}  // namespace kovex
