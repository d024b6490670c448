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

// The spacing of the floats around a finite non-zero magnitude, as a power
// of two: those at or below it that share its exponent (all of them below
// the smallest normal float) are the whole multiples of 2^exponent.
int SpacingExponent(float magnitude) { return std::max(std::ilogb(magnitude) - 23, -149); }

// How many years from `balance` on can be taken together (at least 1, at
// most `most`); *after is the balance after them. A factor near 1 makes an
// accumulation take millions of yearly passes that each add the same amount
// to the balance: for those years the exact sum balance x factor + a, in
// units of the float spacing u of the balance, is m + m(factor - 1) + a/u
// with m = balance/u a whole number, and it is stored as m + d (d the step
// in units) while m(factor - 1) + a/u lies within d - 1/2 and d + 1/2 with
// a margin wider than the double rounding of the sum, and m + d stays below
// the next power of two. That part grows by the same amount each year, so
// the years it stays within those bounds are counted in one division, and
// so on for each next step while the part stays clear of the half steps.
// Every other case (a factor far from 1, a balance changing its exponent, a
// sum too near a half step) counts one year, which the caller takes as the
// yearly loop does.
uint64_t SameStepYears(float balance, float next, float factor, float a, uint64_t most, float* after) {
  *after = next;
  if (most < 2 || !std::isfinite(a) || !std::isfinite(balance) || !std::isfinite(next)) return 1;
  if (!(factor >= 0.5f && factor < 2)) return 1;
  // The sequence from a is monotone away from 0 and its sign is a's: the
  // same years for -a give the negated balances, so magnitudes are used.
  const float sign = a < 0 ? -1.0f : 1.0f;
  if (a < 0) {
    a = -a;
    balance = -balance;
    next = -next;
  }
  if (!(balance > 0) || !(next > balance)) return 1;
  const int ue = SpacingExponent(balance);
  const int64_t top = int64_t{1} << 24;  // m + d stays below this many units
  const int64_t m = static_cast<int64_t>(std::ldexp(D(balance), -ue));
  const double d_units = std::ldexp(D(next), -ue);
  if (d_units >= static_cast<double>(top)) return 1;
  int64_t d = static_cast<int64_t>(d_units) - m;
  if (static_cast<double>(m + d) != d_units) return 1;  // next is not on the balance's spacing
  // Exact integers at a scale of 2^32 per unit: factor - 1 is a whole
  // number of 2^-24 (factor within 1/2 and 2); a/u is bounded below and
  // above by whole numbers of 2^-32.
  constexpr int kScale = 32;
  const int64_t e = static_cast<int64_t>((D(factor) - 1) * 0x1p24);
  const double a_scaled = std::ldexp(D(a), kScale - ue);
  if (a_scaled >= 0x1p58) return 1;
  const int64_t a_low = static_cast<int64_t>(std::floor(a_scaled));
  const int64_t a_high = static_cast<int64_t>(std::ceil(a_scaled));
  // The double sum is within 2^-30 units of the exact sum; keep 2^-28 clear
  // of the half steps.
  constexpr int64_t kMargin = int64_t{1} << (kScale - 28);
  const int64_t half = int64_t{1} << (kScale - 1);
  const int64_t low_bound = (d << kScale) - half + kMargin;
  const int64_t high_bound = (d << kScale) + half - kMargin;
  const int64_t y_low = m * e * 256 + a_low;  // m(factor - 1) + a/u, scaled
  const int64_t y_high = m * e * 256 + a_high;
  const int64_t more = (top - 1 - m) / d - 1;  // later years whose m + d stays below top
  if (y_low < low_bound || y_high > high_bound) {
    // With a factor of exactly 1, a/u near a half step is exactly on it (a
    // has too few bits to come nearer), and the sum, exact in double, is
    // rounded to the even one of its two neighbours: from an even m the
    // step is the same every year.
    const bool on_half_step = e == 0 && a_low == a_high && (y_low == (d << kScale) - half || y_low == (d << kScale) + half);
    if (!on_half_step || m % 2 != 0 || more <= 0) return 1;
    const uint64_t years = std::min(static_cast<uint64_t>(more) + 1, most);
    *after = sign * static_cast<float>(std::ldexp(static_cast<double>(m + static_cast<int64_t>(years) * d), ue));
    return years;
  }
  // Year j (from 0) starts at m + j d; its part changes by d e 256 a year.
  // When it has left d's bounds, the years from there on add the whole
  // number nearest to it, if it lies clear of the half steps: those are
  // counted in the same way, until the part comes too near a half step, the
  // balance would change its exponent, or the years run out.
  uint64_t years = 0;
  int64_t at = m, low = y_low, high = y_high;
  for (;;) {
    const int64_t slope = d * e * 256;
    const int64_t low_bound = (d << kScale) - half + kMargin;
    const int64_t high_bound = (d << kScale) + half - kMargin;
    int64_t later = (top - 1 - at) / d - 1;  // later years whose at + d stays below top
    if (slope > 0) later = std::min(later, (high_bound - high) / slope);
    if (slope < 0) later = std::min(later, (low - low_bound) / -slope);
    const uint64_t run = std::min(static_cast<uint64_t>(later) + 1, most - years);
    years += run;
    at += static_cast<int64_t>(run) * d;
    low += static_cast<int64_t>(run) * slope;
    high += static_cast<int64_t>(run) * slope;
    if (years == most || slope == 0) break;
    const int64_t next_d = (low + half) >> kScale;  // the nearest whole number
    if (next_d < 1 || at + next_d > top - 1) break;
    if (low < (next_d << kScale) - half + kMargin || high > (next_d << kScale) + half - kMargin) break;
    d = next_d;
  }
  *after = sign * static_cast<float>(std::ldexp(static_cast<double>(at), ue));
  return years;
}

void TakeSharedBalances(RetirementFigures& f) {
  f.current_cash = StoreReal(D(f.total_cash_assets) + D(f.total_investment_assets));
  f.pension_balance = f.vested_pension_interest;
  f.ira_balance = f.retirement_account_assets;
}

}  // namespace

float RetirementFigures::FutureNetAmount() const {
  return StoreReal(D(total_future_income) - D(income_required));
}

float AccumulationFactor(float q) {
  const float factor = StoreReal(1 + D(q) / 100);
  return factor <= 0 ? 0 : factor;
}


double WholeYears(float t) {
  // Rounded to four decimals first: ages of 20.28 and 40.28 are 20 years
  // apart although their float difference is 19.999998.
  const double years = std::floor(std::round(D(t) * 10000) / 10000);
  return years >= 1 ? years : 0;
}

float Accumulate(float a, float q, float t) {
  if (a == 0) return 0;
  const float factor = AccumulationFactor(q);
  float balance = a;
  // Only whole years count. Once a pass leaves the balance unchanged every
  // later pass would too (the yearly step is monotone), so stopping there
  // gives the same result sooner.
  uint64_t passes = 0;
  if (t >= static_cast<float>(kMostYearlyPasses)) {
    passes = kMostYearlyPasses;
  } else {
    passes = static_cast<uint64_t>(WholeYears(t));
  }
  while (passes > 0) {
    float next = AccumulateYear(balance, factor, a);
    if (next == balance) break;
    // Years that add the same amount are taken together.
    float after;
    const uint64_t run = SameStepYears(balance, next, factor, a, passes, &after);
    balance = after;
    passes -= run;
  }
  return balance;
}

float GrownBalance(float q, float t, float balance, float yearly) {
  return StoreReal(Growth(q, t) * D(balance) + D(Accumulate(yearly, q, t)));
}

void IncomeProjection(RetirementFigures& f) {
  f.after_tax_rate = AfterTaxRate(f.tax_bracket, f.yield_rate);
  f.years_to_go = StoreReal(D(f.retirement_age) - D(f.current_age));
  if (f.years_to_go < 0.0001f) f.years_to_go = 0.0001f;
  f.income_required = StoreReal(Growth(f.inflation, f.years_to_go) * D(f.desired_income));
  TakeSharedBalances(f);
}

void AverageProjection(RetirementFigures& f) {
  f.retirement_age_entered = f.retirement_age;
  float halfway = StoreReal((D(f.retirement_age) + D(f.average_to_age)) / 2);
  float years = StoreReal(D(halfway) - D(f.current_age));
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
    float years = StoreReal((D(f.average_to_age) + D(f.retirement_age)) / 2 - D(f.current_age));
    f.income_required = StoreReal(Growth(f.inflation, years) * D(f.desired_income));
    f.years_to_go = StoreReal(D(f.retirement_age) - D(f.current_age));
  } else {
    f.years_to_go = StoreReal(D(f.retirement_age) - D(f.current_age));
    if (f.years_to_go < 0.0001f) f.years_to_go = 0.0001f;
    f.income_required = StoreReal(Growth(f.inflation, f.years_to_go) * D(f.desired_income));
  }
  // 4, 5.
  TakeSharedBalances(f);
  f.ira_after_tax_rate = AfterTaxRate(f.tax_bracket, f.ira_rate);
  f.pension_after_tax_rate = AfterTaxRate(f.tax_bracket, f.pension_rate);

  // 6 to 8: the balances at retirement.
  const float r = f.after_tax_rate;
  const float n = f.years_to_go;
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
  f.years_to_go = StoreReal(D(f.retirement_age) - D(f.current_age));
  f.amount_to_fund = StoreReal(D(f.income_required) - D(f.total_future_income));
  const bool shortfall = !(f.amount_to_fund < 1);
  if (!shortfall) {
    f.amount_to_fund = 0;
    if (f.after_tax_rate < 0.001f) f.after_tax_rate = 0.0001f;
  }
  // A capital whose after-tax earnings never pay anything cannot fund a
  // shortfall: it is reported as not fundable (K, L and YA 0).
  const bool fundable = !shortfall || f.after_tax_rate > 0;
  f.shortfall_not_fundable = !fundable;
  if (!fundable) {
    f.total_to_have = 0;
  } else {
    f.total_to_have = StoreReal(D(f.amount_to_fund) * 12 * 100 / D(f.after_tax_rate) - D(f.sale_of_assets));
  }
  if (!shortfall) f.total_to_have = 0;

  // 15 to 17: funded now or by yearly additions.
  if (f.years_to_go < 1) f.years_to_go = 1;
  if (!fundable) {
    f.lump_sum_now = 0;
    f.yearly_additions = 0;
    return;
  }
  const double g = Growth(f.after_tax_rate, f.years_to_go);
  f.lump_sum_now = StoreReal(D(f.total_to_have) / g);
  f.yearly_additions = StoreReal(D(f.total_to_have) / (g - 1) * D(f.after_tax_rate) / 100);
  if (f.yearly_additions < 1) f.yearly_additions = 0;
}

void ApplySampleFigures(RetirementFigures& f) {
  f.shortfall_not_fundable = false;
  f.current_age = 55;
  f.retirement_age = 62;
  f.years_to_go = 7;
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
  if (f.current_age > 98) f.current_age = 0;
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
