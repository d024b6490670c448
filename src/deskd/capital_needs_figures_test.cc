#include "deskd/capital_needs_figures.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kovex {
namespace {

// To the dollar: a figure rounded to the nearest whole dollar.
long Dollars(float v) { return std::lround(v); }
CapitalNeedsItems WorkedCapitalNeeds() {
  return {{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 250000, 80000}};
}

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
  CapitalNeedsResult neg = ComputeCapitalNeeds(in, Rates::Of(-5, 5, 25));
  EXPECT_GT(neg.income_capital, ComputeCapitalNeeds(in, Rates::Of(10, 5, 25)).income_capital);
  EXPECT_TRUE(std::isfinite(neg.total_needs));

  // A yield of -200%: no discount factor left; held at the largest real.
  CapitalNeedsResult lost = ComputeCapitalNeeds(in, Rates::Of(-200, 5, 0));
  EXPECT_EQ(lost.income_capital, FLT_MAX);
  EXPECT_EQ(lost.total_needs, FLT_MAX);
  EXPECT_EQ(lost.additional_insurance, FLT_MAX);

  for (float& v : in.item) v = FLT_MAX;
  CapitalNeedsResult huge = ComputeCapitalNeeds(in, Rates::Of(10, 5, 25));
  for (float v : {huge.monthly_gap, huge.income_capital, huge.total_needs, huge.resources, huge.additional_insurance,
                  huge.surplus})
    EXPECT_TRUE(std::isfinite(v)) << v;
}

}  // namespace
}  // namespace kovex
