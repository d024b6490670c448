/*
 * Pins the shared arithmetic at its edges: results past the float or double range, growth bases at
 * or below zero, and payment counts that are below one, fractional or huge. The expected figures
 * are worked by hand or, for long counts, taken from a second way of computing the same sum.
 */
#include "common/real_math.h"

#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(StoreReal, HoldsOverflowAndNaN) {
  EXPECT_EQ(StoreReal(1e300), FLT_MAX);
  EXPECT_EQ(StoreReal(-1e300), -FLT_MAX);
  EXPECT_EQ(StoreReal(std::nan("")), 0.0f);
  EXPECT_EQ(StoreReal(0.1), 0.1f);
}

TEST(Growth, BaseAtOrBelowZeroLeavesNothing) {
  EXPECT_EQ(Growth(-100, 3), 0.0);
  EXPECT_EQ(Growth(-150, 2.5f), 0.0);
  EXPECT_DOUBLE_EQ(Growth(10, 2), 1.21);
  EXPECT_EQ(Growth(1000, 1e30f), DBL_MAX);
}

TEST(AfterTaxRate, IsTheRateLessTheTax) {
  EXPECT_EQ(AfterTaxRate(25, 10), 7.5f);
  EXPECT_EQ(AfterTaxRate(35, 10), 6.5f);
  EXPECT_EQ(AfterTaxRate(100, 10), 0.0f);
}

TEST(PresentValue, SumsGrowingPaymentsAtTheStartOfEachYear) {
  // Three payments of 100 growing 10%, discounted at 10%: 300.
  EXPECT_NEAR(PresentValue(100, 10, 10, 3), 300, 1e-9);
  // Level payments at 0%: pay times the whole count.
  EXPECT_DOUBLE_EQ(PresentValue(100, 0, 0, 4.9f), 400);
  // The first payment is not discounted.
  EXPECT_DOUBLE_EQ(PresentValue(100, 5, 7.5f, 1), 100);
  EXPECT_EQ(PresentValue(100, 5, 7.5f, 0.99f), 0);
  EXPECT_EQ(PresentValue(100, 5, 7.5f, -3), 0);
}

TEST(PresentValue, EducationFundOfTheWorkedExample) {
  // First-year cost 35,817 growing 6% for four years at 7.5%: 140,297.
  const float c1 = StoreReal(20000 * Growth(6, 10));
  EXPECT_EQ(std::lround(PresentValue(c1, 6, 7.5f, 4)), 140297);
}

TEST(PresentValue, LongCountsAgreeWithTheSumAndStayFinite) {
  // 100000 is the last count summed term by term, and 100001 takes the closed form. The one extra
  // term is far too small to matter, so both come to about 1000 / (1 - 1.03/1.05) = 52500.
  const double summed = PresentValue(1000, 3, 5, 100000);
  const double closed = PresentValue(1000, 3, 5, 100001);
  EXPECT_NEAR(closed, summed, summed * 1e-9);
  // With a ratio of 11 the power overflows to infinity, which is then held at the largest double.
  EXPECT_TRUE(std::isfinite(PresentValue(3e38f, 1000, 0, 1e30f)));
  // A discount factor of 0 returns before either way of summing, so the count has no effect.
  EXPECT_TRUE(std::isfinite(PresentValue(3e38f, 5, -100, 10)));
  EXPECT_TRUE(std::isfinite(PresentValue(3e38f, 5, -100, 1e9f)));
}

}  // namespace
}  // namespace kovex
