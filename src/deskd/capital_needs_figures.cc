// Capital needs.
#include "deskd/capital_needs_figures.h"

#include <algorithm>

#include "common/real_math.h"

namespace kovex {

// Turns the ten inputs and the rates into needs, resources and the difference between them,
// passing each result through StoreReal before the next step uses it.
CapitalNeedsResult ComputeCapitalNeeds(const CapitalNeedsItems& in, const Rates& rates) {
  CapitalNeedsResult r;
  r.monthly_gap = StoreReal(std::max(0.0, D(in.I(6)) - D(in.I(8))));
  const float yearly_gap = StoreReal(12 * D(r.monthly_gap));
  r.income_capital = StoreReal(PresentValue(yearly_gap, rates.inflation, rates.after_tax, in.I(7)));
  r.total_needs = StoreReal(D(in.I(1)) + D(in.I(2)) + D(in.I(3)) + D(in.I(4)) + D(in.I(5)) + D(r.income_capital));
  r.resources = StoreReal(D(in.I(9)) + D(in.I(10)));
  // At most one of this and surplus is above zero: needs of 1347671 against resources of 423200
  // give 924471 here and 0 there.
  r.additional_insurance = StoreReal(std::max(0.0, D(r.total_needs) - D(r.resources)));
  r.surplus = StoreReal(std::max(0.0, D(r.resources) - D(r.total_needs)));
  return r;
}

CapitalNeedsItems SampleCapitalNeeds() { return {{15000, 422000, 20000, 154111, 0, 6000, 20, 2500, 250000, 173200}}; }

}  // namespace kovex
