// The arithmetic of module 8, income protection: the monthly income the
// household would miss while the earner could not work, the reserve for the
// waiting period and the capital that would pay the gap.
#pragma once

#include <array>
#include <cstddef>

#include "deskd/deskd_figures.h"

namespace kovex {

// Module 8 inputs J(1) to J(7): monthly amounts after tax, the waiting
// period in months and the years the protection must last.
struct IncomeProtectionItems {
  std::array<float, 7> item{};
  float& J(int n) { return item[static_cast<size_t>(n - 1)]; }
  float J(int n) const { return item[static_cast<size_t>(n - 1)]; }
};

struct IncomeProtectionResult {
  float monthly_gap = 0;         // DG, GEN3.DAT field 4
  float yearly_gap = 0;          // 12 DG
  float waiting_reserve = 0;     // WR = max(0, J(1) - J(5)) x J(6)
  float reserve_shortfall = 0;   // max(0, WR - emergency fund)
  float capital_equivalent = 0;  // CE = PV(12 DG, F, r, J(7))
};

IncomeProtectionResult ComputeIncomeProtection(const IncomeProtectionItems& in, float emergency_fund,
                                               const Rates& rates);

// The sample figures of demonstration mode.
IncomeProtectionItems SampleIncomeProtection();

}  // namespace kovex
