/*
 * Checks the capital needs, income protection and tax and inflation arithmetic by passing records
 * of items and a set of rates to each calculation and comparing the results with fixed figures.
 * The two worked records are built afresh on each call, so a test can alter one item of its copy
 * and see what that item changes. Money is mostly compared after rounding to whole dollars,
 * because results are stored as 32-bit reals; exact comparison is kept for values such as 0 or the
 * largest real. Further tests push years, rates and amounts to extremes, where the figures must
 * stay finite.
 */
#include "deskd/capital_needs_figures.h"
#include "deskd/income_protection_figures.h"
#include "deskd/tax_inflation_figures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kovex {
namespace {

// To the dollar: a figure rounded to the nearest whole dollar.
long Dollars(float v) { return std::lround(v); }

// I(n) counts these from 1. The first five are lump sums, 248,071 together; then come the monthly
// need, the years it lasts, the survivors' monthly income, and the two resources, 250,000 +
// 80,000.
CapitalNeedsItems WorkedCapitalNeeds() {
  return {{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 250000, 80000}};
}

// J(n) counts these from 1: the monthly need, four incomes set against it in J(2) to J(5), the
// waiting period in months, and the years to cover.
IncomeProtectionItems WorkedIncomeProtection() { return {{6000, 2500, 0, 1200, 800, 3, 20}}; }

// The gap is 6,000 - 2,500 = 3,500 a month, or 42,000 a year. Twenty yearly payments, the first
// due at once, discounted at 1.075 / 1.05 - 1 = 2.38%, need 677,934. Adding the lump sums of
// 248,071 gives 926,005, and taking off resources of 330,000 leaves 596,005.
TEST(CapitalNeeds, WorkedExampleAndSamples) {
  CapitalNeedsResult r = ComputeCapitalNeeds(WorkedCapitalNeeds(), Rates::Of(10, 5, 25));
  EXPECT_EQ(Dollars(r.monthly_gap), 3500);
  EXPECT_EQ(Dollars(r.income_capital), 677934);
  EXPECT_EQ(Dollars(r.total_needs), 926005);
  EXPECT_EQ(Dollars(r.resources), 330000);
  EXPECT_EQ(Dollars(r.additional_insurance), 596005);
  EXPECT_EQ(r.surplus, 0);

  r = ComputeCapitalNeeds(SampleCapitalNeeds(), SampleRates());
  EXPECT_EQ(Dollars(r.income_capital), 736560);
  EXPECT_EQ(Dollars(r.total_needs), 1347671);
  EXPECT_EQ(Dollars(r.resources), 423200);
  EXPECT_EQ(Dollars(r.additional_insurance), 924471);
}

// Needs less resources go to one of two results by sign, and the other stays at 0. Here 1,080,000
// against 926,005 leaves a surplus of 153,995.
TEST(CapitalNeeds, ResourcesAboveNeedsAreASurplusNotANegativeNeed) {
  CapitalNeedsItems in = WorkedCapitalNeeds();
  in.I(9) = 1000000;  // insurance in force
  CapitalNeedsResult r = ComputeCapitalNeeds(in, Rates::Of(10, 5, 25));
  EXPECT_EQ(r.additional_insurance, 0);
  EXPECT_EQ(Dollars(r.surplus), 1080000 - 926005);
  // Survivors' income above the need: no gap, no capital for income.
  in = WorkedCapitalNeeds();
  in.I(8) = 7000;
  r = ComputeCapitalNeeds(in, Rates::Of(10, 5, 25));
  EXPECT_EQ(r.monthly_gap, 0);
  EXPECT_EQ(r.income_capital, 0);
}

TEST(CapitalNeeds, ZeroYearsNegativeRatesAndHugeFiguresStayFinite) {
  CapitalNeedsItems in = WorkedCapitalNeeds();
  in.I(7) = 0;
  EXPECT_EQ(ComputeCapitalNeeds(in, Rates::Of(10, 5, 25)).income_capital, 0);
  in.I(7) = 0.5f;  // below one whole year: no payment
  EXPECT_EQ(ComputeCapitalNeeds(in, Rates::Of(10, 5, 25)).income_capital, 0);
  in.I(7) = 20.9f;  // the whole years count
  EXPECT_EQ(Dollars(ComputeCapitalNeeds(in, Rates::Of(10, 5, 25)).income_capital), 677934);

  // A negative yield discounts at a negative rate: more capital, not less.
  in = WorkedCapitalNeeds();
  // After tax the yield is -3.75%, so the real rate is 0.9625 / 1.05 - 1, about -8.3%, and later
  // payments cost more than their face value.
  CapitalNeedsResult neg = ComputeCapitalNeeds(in, Rates::Of(-5, 5, 25));
  EXPECT_GT(neg.income_capital, ComputeCapitalNeeds(in, Rates::Of(10, 5, 25)).income_capital);
  EXPECT_TRUE(std::isfinite(neg.total_needs));

  // A yield of -200%: no discount factor left; held at the largest real.
  CapitalNeedsResult lost = ComputeCapitalNeeds(in, Rates::Of(-200, 5, 0));
  EXPECT_EQ(lost.income_capital, FLT_MAX);
  EXPECT_EQ(lost.total_needs, FLT_MAX);
  // Taking resources of 330,000 from the largest real changes nothing, since the difference is far
  // below the spacing of reals of that size.
  EXPECT_EQ(lost.additional_insurance, FLT_MAX);

  // The need and the survivors' income become equal, so the gap closes, but the lump sums alone
  // add up to more than a real can hold.
  for (float& v : in.item) v = FLT_MAX;
  CapitalNeedsResult huge = ComputeCapitalNeeds(in, Rates::Of(10, 5, 25));
  for (float v : {huge.monthly_gap, huge.income_capital, huge.total_needs, huge.resources, huge.additional_insurance,
                  huge.surplus})
    EXPECT_TRUE(std::isfinite(v)) << v;
}

// The gap is 6,000 - 2,500 - 0 - 1,200 - 800 = 1,500 a month. During the wait only the continuing
// income of 800 counts, so the reserve is 3 x 5,200 = 15,600, and the emergency fund of 10,000
// leaves it 5,600 short.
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
  // With an emergency fund of 0 any reserve would show up in full as a shortfall, so both zeros
  // come from the waiting period alone.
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

// Over 10 years 100,000 grows at 10% to 259,374 and at the after-tax 7.5% to 206,103; dividing by
// 1.05 to the 10th, about 1.629, gives 126,529 in today's money. The two losses are the
// differences between neighbouring figures. Break-even is the yield whose after-tax rate equals
// inflation: 5 / 0.75 = 6.67%.
TEST(TaxInflation, WorkedExampleRows) {
  TaxInflationResult r = ComputeTaxInflation({100000, 10}, Rates::Of(10, 5, 25));
  ASSERT_EQ(r.rows.size(), 5u);
  const HorizonRow& t10 = r.rows[2];
  EXPECT_EQ(t10.years, 10);
  EXPECT_TRUE(t10.chosen);
  EXPECT_EQ(Dollars(t10.before_tax), 259374);
  EXPECT_EQ(Dollars(t10.after_tax), 206103);
  EXPECT_EQ(Dollars(t10.today), 126529);
  EXPECT_EQ(Dollars(t10.lost_to_taxes), 53271);
  EXPECT_EQ(Dollars(t10.lost_to_inflation), 79574);
  const HorizonRow& t30 = r.rows[4];
  EXPECT_FALSE(t30.chosen);
  EXPECT_EQ(Dollars(t30.before_tax), 1744940);
  EXPECT_EQ(Dollars(t30.after_tax), 875496);
  EXPECT_EQ(Dollars(t30.today), 202570);
  EXPECT_NEAR(r.real_rate, 2.38, 0.005);
  ASSERT_TRUE(r.break_even);
  EXPECT_NEAR(*r.break_even, 6.67, 0.005);
  EXPECT_EQ(Dollars(r.thousand_buys), 614);

  // This overwrites r, so t10 and t30, which refer to rows of the first result, must not be read
  // from here on.
  r = ComputeTaxInflation(SampleTaxInflation(), SampleRates());
  EXPECT_EQ(Dollars(r.rows[2].before_tax), 449236);
  EXPECT_EQ(Dollars(r.rows[2].after_tax), 325120);
  EXPECT_EQ(Dollars(r.rows[2].today), 199596);
  EXPECT_NEAR(r.real_rate, 1.43, 0.005);
  EXPECT_NEAR(*r.break_even, 7.69, 0.005);
}

TEST(TaxInflation, ChosenYearsTakeTheirPlaceInAscendingOrder) {
  struct Case {
    float years;
    std::vector<float> shown;
    int chosen;  // index of the marked row
  };
  // The standard horizons are 1, 5, 10, 20 and 30 years. A chosen 10 or 1 marks the row already
  // there instead of adding a duplicate; 7.5, 0 and 45 add a sixth row in the middle, at the front
  // and at the end.
  const Case cases[] = {
      {10, {1, 5, 10, 20, 30}, 2}, {1, {1, 5, 10, 20, 30}, 0},  {7.5f, {1, 5, 7.5f, 10, 20, 30}, 2},
      {0, {0, 1, 5, 10, 20, 30}, 0}, {45, {1, 5, 10, 20, 30, 45}, 5},
  };
  for (const Case& c : cases) {
    TaxInflationResult r = ComputeTaxInflation({1000, c.years}, Rates::Of(10, 5, 25));
    // Stops the test on a size mismatch, because the loop below indexes the expected years by the
    // number of rows returned.
    ASSERT_EQ(r.rows.size(), c.shown.size()) << c.years;
    for (size_t i = 0; i < r.rows.size(); ++i) {
      EXPECT_EQ(r.rows[i].years, c.shown[i]) << c.years;
      EXPECT_EQ(r.rows[i].chosen, static_cast<int>(i) == c.chosen) << c.years << " row " << i;
    }
  }
  // Zero years: nothing grows, and $1,000 still buys $1,000.
  TaxInflationResult r = ComputeTaxInflation({1000, 0}, Rates::Of(10, 5, 25));
  EXPECT_EQ(r.rows[0].before_tax, 1000);
  EXPECT_EQ(r.rows[0].today, 1000);
  EXPECT_EQ(r.thousand_buys, 1000);
}

TEST(TaxInflation, NoBreakEvenAtATaxOfOneHundredOrMoreAndFiniteFiguresEverywhere) {
  EXPECT_FALSE(ComputeTaxInflation({1000, 10}, Rates::Of(10, 5, 100)).break_even);
  EXPECT_FALSE(ComputeTaxInflation({1000, 10}, Rates::Of(10, 5, 150)).break_even);
  // Just below 100% a break-even still exists, however large: 5 / 0.001 is about 5,000%.
  EXPECT_TRUE(ComputeTaxInflation({1000, 10}, Rates::Of(10, 5, 99.9f)).break_even);

  // A negative yield loses value before and after tax.
  TaxInflationResult neg = ComputeTaxInflation({1000, 10}, Rates::Of(-5, 5, 25));
  EXPECT_LT(neg.rows[2].before_tax, 1000);
  EXPECT_LT(neg.real_rate, 0);

  // These reach the places where the arithmetic breaks down: a growth factor below zero, a price
  // factor of exactly zero at -100% inflation and a negative one at -150%, and rates so large that
  // powers overflow.
  const Rates extremes[] = {Rates::Of(-200, 5, 25), Rates::Of(10, -100, 25), Rates::Of(10, -150, 25),
                            Rates::Of(FLT_MAX, FLT_MAX, 25), Rates::Of(10, 5, -FLT_MAX)};
  for (const Rates& rates : extremes) {
    for (float amount : {0.0f, 1000.0f, FLT_MAX}) {
      for (float years : {0.0f, 10.0f, 1e30f}) {
        TaxInflationResult r = ComputeTaxInflation({amount, years}, rates);
        for (const HorizonRow& h : r.rows)
          for (float v : {h.before_tax, h.after_tax, h.today, h.lost_to_taxes, h.lost_to_inflation})
            EXPECT_TRUE(std::isfinite(v)) << rates.yield << " " << rates.inflation << " " << amount << " " << years;
        EXPECT_TRUE(std::isfinite(r.real_rate));
        EXPECT_TRUE(std::isfinite(r.thousand_buys));
        // No break-even is an acceptable answer here; only a value that is present has to be
        // finite.
        if (r.break_even) {
          EXPECT_TRUE(std::isfinite(*r.break_even));
        }
      }
    }
  }
}

}  // namespace
}  // namespace kovex
