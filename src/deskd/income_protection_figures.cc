// Income protection.
#include "deskd/income_protection_figures.h"

#include <algorithm>

#include "common/real_math.h"

namespace kovex {

// Works out the gap first, since the yearly gap and the capital build on its stored value, and the
// reserve apart from it.
IncomeProtectionResult ComputeIncomeProtection(const IncomeProtectionItems& in, float emergency_fund,
                                               const Rates& rates) {
  IncomeProtectionResult r;
  // 6000 less 2500, 0, 1200 and 800 leaves 1500; benefits above the need give 0.
  r.monthly_gap = StoreReal(std::max(0.0, D(in.J(1)) - D(in.J(2)) - D(in.J(3)) - D(in.J(4)) - D(in.J(5))));
  r.yearly_gap = StoreReal(12 * D(r.monthly_gap));
  // Only J(5) counts during the wait, not the benefits J(2) to J(4): (6000 - 800) x 3 = 15600.
  r.waiting_reserve = StoreReal(std::max(0.0, D(in.J(1)) - D(in.J(5))) * D(in.J(6)));
  r.reserve_shortfall = StoreReal(std::max(0.0, D(r.waiting_reserve) - D(emergency_fund)));
  r.capital_equivalent = StoreReal(PresentValue(r.yearly_gap, rates.inflation, rates.after_tax, in.J(7)));
  return r;
}

IncomeProtectionItems SampleIncomeProtection() { return {{6000, 2500, 0, 1200, 800, 3, 20}}; }

}  // namespace kovex
