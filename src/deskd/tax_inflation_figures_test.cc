/*
 * Checks the module 9 arithmetic against worked figures, then the place of the chosen years in the
 * table, and last its behaviour at extreme inputs. The tests call ComputeTaxInflation directly
 * with rates built by Rates::Of or the sample rates, so they need no files or screen. Money is
 * compared after rounding to the dollar and percentages within 0.005, the precision at which the
 * expected values are written.
 */
#include "deskd/tax_inflation_figures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kovex {
namespace {

// To the dollar: a figure rounded to the nearest whole dollar.
long Dollars(float v) { return std::lround(v); }
// With a yield of 10, inflation of 5 and a bracket of 25, the after-tax rate is 7.5. That gives a
// real rate of 1.075 / 1.05 - 1 = 2.38% and a break-even yield of 5 / 0.75 = 6.67%.
TEST(TaxInflation, WorkedExampleRows) {
  TaxInflationResult r = ComputeTaxInflation({100000, 10}, Rates::Of(10, 5, 25));
  // An ASSERT, because the lines below index up to row 4 and would read past the end of a shorter
  // table.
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

  // The expected values fit an after-tax rate of 6.5 and inflation of 5: 1.065 / 1.05 - 1 = 1.43%.
  r = ComputeTaxInflation(SampleTaxInflation(), SampleRates());
  EXPECT_EQ(Dollars(r.rows[2].before_tax), 449236);
  EXPECT_EQ(Dollars(r.rows[2].after_tax), 325120);
  EXPECT_EQ(Dollars(r.rows[2].today), 199596);
  EXPECT_NEAR(r.real_rate, 1.43, 0.005);
  EXPECT_NEAR(*r.break_even, 7.69, 0.005);
}

// Covers years equal to a usual horizon (five rows, one marked) and years before, between and
// after them (six rows). The inner loop also checks that no other row is marked.
TEST(TaxInflation, ChosenYearsTakeTheirPlaceInAscendingOrder) {
  struct Case {
    float years;
    std::vector<float> shown;
    int chosen;  // index of the marked row
  };
  const Case cases[] = {
      {10, {1, 5, 10, 20, 30}, 2}, {1, {1, 5, 10, 20, 30}, 0},  {7.5f, {1, 5, 7.5f, 10, 20, 30}, 2},
      {0, {0, 1, 5, 10, 20, 30}, 0}, {45, {1, 5, 10, 20, 30, 45}, 5},
  };
  for (const Case& c : cases) {
    TaxInflationResult r = ComputeTaxInflation({1000, c.years}, Rates::Of(10, 5, 25));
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
  // Just under 100 the divisor is small but still positive, so a figure must be given.
  EXPECT_TRUE(ComputeTaxInflation({1000, 10}, Rates::Of(10, 5, 99.9f)).break_even);

  // A negative yield loses value before and after tax.
  TaxInflationResult neg = ComputeTaxInflation({1000, 10}, Rates::Of(-5, 5, 25));
  EXPECT_LT(neg.rows[2].before_tax, 1000);
  EXPECT_LT(neg.real_rate, 0);

  // Chosen to strain the formulas: a yield of -200 makes the growth factor negative, inflation of
  // -100 makes it zero and so a zero divisor, and FLT_MAX / 0.75 no longer fits a float.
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
        // The break-even yield may be absent, so it is read only when it is there.
        if (r.break_even) {
          EXPECT_TRUE(std::isfinite(*r.break_even));
        }
      }
    }
  }
}

}  // namespace
}  // namespace kovex
