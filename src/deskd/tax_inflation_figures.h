// The arithmetic of module 9, the tax and inflation impact: what an amount
// invested today grows to before and after tax, and what that buys in
// today's dollars, over the usual horizons; and the real after-tax rate the
// recap reports.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "deskd/deskd_figures.h"

namespace kovex {

// Module 9 inputs: N(1) amount invested, N(2) years.
struct TaxInflationItems {
  float amount = 0;
  float years = 0;
};

// One horizon of the module 9 table.
struct HorizonRow {
  float years = 0;
  bool chosen = false;      // the N(2) horizon
  float before_tax = 0;     // V1 = A (1+Y/100)^t
  float after_tax = 0;      // V2 = A (1+r/100)^t
  float today = 0;          // V3 = V2 / (1+F/100)^t
  float lost_to_taxes = 0;  // V1 - V2
  float lost_to_inflation = 0;  // V2 - V3
};

// The horizons shown: 1, 5, 10, 20 and 30 years, with N(2) put in its place
// in ascending order when it is none of them.
inline constexpr std::array<float, 5> kHorizons = {1, 5, 10, 20, 30};

struct TaxInflationResult {
  std::vector<HorizonRow> rows;     // 5 or 6
  float real_rate = 0;              // RR = ((1 + r/100) / (1 + F/100) - 1) x 100
  std::optional<float> break_even;  // F / (1 - T/100); none when T >= 100
  float thousand_buys = 0;          // 1000 / (1+F/100)^N(2)
};

TaxInflationResult ComputeTaxInflation(const TaxInflationItems& in, const Rates& rates);

// RR alone, as the recap reports it.
float RealAfterTaxRate(const Rates& rates);

// The sample figures of demonstration mode.
TaxInflationItems SampleTaxInflation();

}  // namespace kovex
