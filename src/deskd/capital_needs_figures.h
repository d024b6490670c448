// The arithmetic of module 7, capital needs: what the household would need
// if the insured person died now, and the life insurance still missing.
#pragma once

#include <array>
#include <cstddef>

#include "deskd/deskd_figures.h"

namespace kovex {

// Module 7 inputs I(1) to I(10).
struct CapitalNeedsItems {
  std::array<float, 10> item{};
  float& I(int n) { return item[static_cast<size_t>(n - 1)]; }
  float I(int n) const { return item[static_cast<size_t>(n - 1)]; }
};

struct CapitalNeedsResult {
  float monthly_gap = 0;           // MG = max(0, I(6) - I(8))
  float income_capital = 0;        // IC = PV(12 MG, F, r, I(7))
  float total_needs = 0;           // TN = I(1) + ... + I(5) + IC
  float resources = 0;             // RS = I(9) + I(10)
  float additional_insurance = 0;  // AI = max(0, TN - RS), GEN3.DAT field 3
  float surplus = 0;               // RS - TN when resources exceed needs, else 0
};

CapitalNeedsResult ComputeCapitalNeeds(const CapitalNeedsItems& in, const Rates& rates);

// The sample figures of demonstration mode.
CapitalNeedsItems SampleCapitalNeeds();

}  // namespace kovex
