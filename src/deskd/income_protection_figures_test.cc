#include "deskd/income_protection_figures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kovex {
namespace {

// To the dollar: a figure rounded to the nearest whole dollar.
long Dollars(float v) { return std::lround(v); }
IncomeProtectionItems WorkedIncomeProtection() { return {{6000, 2500, 0, 1200, 800, 3, 20}}; }

TEST(IncomeProtection, WorkedExampleAndSamples) {
  IncomeProtectionResult r = ComputeIncomeProtection(WorkedIncomeProtection(), 10000, Rates::Of(10, 5, 25));
  EXPECT_EQ(Dollars(r.monthly_gap), 1500);
  EXPECT_EQ(Dollars(r.yearly_gap), 18000);
  EXPECT_EQ(Dollars(r.waiting_reserve), 15600);
  EXPECT_EQ(Dollars(r.reserve_shortfall), 5600);
  EXPECT_EQ(Dollars(r.capital_equivalent), 290543);

  r = ComputeIncomeProtection(SampleIncomeProtection(), 20000, SampleRates());
  EXPECT_EQ(r.reserve_shortfall, 0);
  EXPECT_EQ(Dollars(r.capital_equivalent), 315669);
}

TEST(IncomeProtection, EdgeCases) {
  const Rates rates = Rates::Of(10, 5, 25);
  IncomeProtectionItems in = WorkedIncomeProtection();
  in.J(6) = 0;  // no waiting period: no reserve, no shortfall
  IncomeProtectionResult r = ComputeIncomeProtection(in, 0, rates);
  EXPECT_EQ(r.waiting_reserve, 0);
  EXPECT_EQ(r.reserve_shortfall, 0);
  EXPECT_EQ(Dollars(r.monthly_gap), 1500);

  in = WorkedIncomeProtection();
  in.J(7) = 0;  // no years: no capital
  EXPECT_EQ(ComputeIncomeProtection(in, 0, rates).capital_equivalent, 0);

  in = WorkedIncomeProtection();
  in.J(2) = 9000;  // benefits above the need: no gap, and the reserve still
                   // covers what continuing income does not
  r = ComputeIncomeProtection(in, 0, rates);
  EXPECT_EQ(r.monthly_gap, 0);
  EXPECT_EQ(r.capital_equivalent, 0);
  EXPECT_EQ(Dollars(r.waiting_reserve), 15600);

  in = WorkedIncomeProtection();
  in.J(5) = 7000;  // continuing income above the need: no reserve
  EXPECT_EQ(ComputeIncomeProtection(in, 0, rates).waiting_reserve, 0);
}

}  // namespace
}  // namespace kovex
