// The arithmetic of DESKD's planning modules: capital needs (module 7),
// income protection (module 8) and the tax and inflation impact (module 9),
// and the real after-tax rate the recap reports. Pure functions over plain
// records of 32-bit reals; each result is worked out in double from the
// stored figures and stored as a real, so no infinity or NaN comes out.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace kovex {

// The economic assumptions a module works with, in percent.
struct Rates {
  float yield = 0;        // Y, before-tax yield (GEN1.DAT field 5)
  float inflation = 0;    // F (GEN1.DAT field 1)
  float tax_bracket = 0;  // T, marginal tax bracket (GEN1.DAT field 2)
  float after_tax = 0;    // r = (1 - T/100) x Y

  // Y, F and T as given, r worked out from them.
  static Rates Of(float yield, float inflation, float tax_bracket);
};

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
Rates SampleRates();  // Y 10, F 5, T 35, r 6.5
CapitalNeedsItems SampleCapitalNeeds();
IncomeProtectionItems SampleIncomeProtection();
TaxInflationItems SampleTaxInflation();

}  // namespace kovex
