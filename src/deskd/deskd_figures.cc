// Capital needs, income protection and the tax and inflation impact.
#include "deskd/deskd_figures.h"

#include <algorithm>

#include "common/real_math.h"

namespace kovex {

Rates Rates::Of(float yield, float inflation, float tax_bracket) {
  return Rates{yield, inflation, tax_bracket, AfterTaxRate(tax_bracket, yield)};
}

CapitalNeedsResult ComputeCapitalNeeds(const CapitalNeedsItems& in, const Rates& rates) {
  CapitalNeedsResult r;
  r.monthly_gap = StoreReal(std::max(0.0, D(in.I(6)) - D(in.I(8))));
  const float yearly_gap = StoreReal(12 * D(r.monthly_gap));
  r.income_capital = StoreReal(PresentValue(yearly_gap, rates.inflation, rates.after_tax, in.I(7)));
  r.total_needs = StoreReal(D(in.I(1)) + D(in.I(2)) + D(in.I(3)) + D(in.I(4)) + D(in.I(5)) + D(r.income_capital));
  r.resources = StoreReal(D(in.I(9)) + D(in.I(10)));
  r.additional_insurance = StoreReal(std::max(0.0, D(r.total_needs) - D(r.resources)));
  r.surplus = StoreReal(std::max(0.0, D(r.resources) - D(r.total_needs)));
  return r;
}

IncomeProtectionResult ComputeIncomeProtection(const IncomeProtectionItems& in, float emergency_fund,
                                               const Rates& rates) {
  IncomeProtectionResult r;
  r.monthly_gap = StoreReal(std::max(0.0, D(in.J(1)) - D(in.J(2)) - D(in.J(3)) - D(in.J(4)) - D(in.J(5))));
  r.yearly_gap = StoreReal(12 * D(r.monthly_gap));
  r.waiting_reserve = StoreReal(std::max(0.0, D(in.J(1)) - D(in.J(5))) * D(in.J(6)));
  r.reserve_shortfall = StoreReal(std::max(0.0, D(r.waiting_reserve) - D(emergency_fund)));
  r.capital_equivalent = StoreReal(PresentValue(r.yearly_gap, rates.inflation, rates.after_tax, in.J(7)));
  return r;
}

namespace {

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
  if (rates.tax_bracket < 100) r.break_even = StoreReal(D(rates.inflation) / (1 - D(rates.tax_bracket) / 100));
  r.thousand_buys = StoreReal(1000 / Growth(rates.inflation, n));
  return r;
}

float RealAfterTaxRate(const Rates& rates) {
  return StoreReal(((1 + D(rates.after_tax) / 100) / (1 + D(rates.inflation) / 100) - 1) * 100);
}

Rates SampleRates() { return Rates{10, 5, 35, 6.5f}; }

CapitalNeedsItems SampleCapitalNeeds() { return {{15000, 422000, 20000, 154111, 0, 6000, 20, 2500, 250000, 173200}}; }

IncomeProtectionItems SampleIncomeProtection() { return {{6000, 2500, 0, 1200, 800, 3, 20}}; }

TaxInflationItems SampleTaxInflation() { return {173200, 10}; }

}  // namespace kovex
