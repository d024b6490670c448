// The tax and inflation impact.
#include "deskd/tax_inflation_figures.h"

#include <algorithm>

#include "common/real_math.h"

namespace kovex {

namespace {

// The two losses are taken from the stored, rounded figures, so they agree with the columns beside
// them. For 100,000 over 10 years at 10% before and 7.5% after tax with 5% inflation: 259,374,
// then 206,103, then 126,529 in today's dollars.
HorizonRow Horizon(float amount, float years, bool chosen, const Rates& rates) {
  HorizonRow h;
  h.years = years;
  h.chosen = chosen;
  h.before_tax = StoreReal(D(amount) * Growth(rates.yield, years));
  h.after_tax = StoreReal(D(amount) * Growth(rates.after_tax, years));
  h.today = StoreReal(D(h.after_tax) / Growth(rates.inflation, years));
  h.lost_to_taxes = StoreReal(D(h.before_tax) - D(h.after_tax));
  h.lost_to_inflation = StoreReal(D(h.after_tax) - D(h.today));
  return h;
}

}  // namespace

TaxInflationResult ComputeTaxInflation(const TaxInflationItems& in, const Rates& rates) {
  TaxInflationResult r;
  const float n = in.years;
  const bool among = std::find(kHorizons.begin(), kHorizons.end(), n) != kHorizons.end();
  // Starts true for one of the usual horizons, which is then only marked and not added twice.
  // Otherwise 7.5 goes in before 10, and 45, below none of them, is appended after the loop.
  bool placed = among;
  for (float t : kHorizons) {
    if (!placed && n < t) {
      r.rows.push_back(Horizon(in.amount, n, true, rates));
      placed = true;
    }
    r.rows.push_back(Horizon(in.amount, t, t == n, rates));
  }
  if (!placed) r.rows.push_back(Horizon(in.amount, n, true, rates));
  r.real_rate = RealAfterTaxRate(rates);
  // At 100 the divisor would be zero and above it negative.
  if (rates.tax_bracket < 100) r.break_even = StoreReal(D(rates.inflation) / (1 - D(rates.tax_bracket) / 100));
  r.thousand_buys = StoreReal(1000 / Growth(rates.inflation, n));
  return r;
}

float RealAfterTaxRate(const Rates& rates) {
  return StoreReal(((1 + D(rates.after_tax) / 100) / (1 + D(rates.inflation) / 100) - 1) * 100);
}

TaxInflationItems SampleTaxInflation() { return {173200, 10}; }

}  // namespace kovex
