#include "odds/withdrawal_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace kovex::odds {
namespace {

ReturnsTable ShippedReturns() {
  FILE* f = std::fopen(KOVEX_SOURCE_DIR "/data/annual-returns-1928-2024.csv", "rb");
  std::string text;
  char buf[4096];
  for (size_t n; f && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  if (f) std::fclose(f);
  return ParseReturns(text).table;
}

const StudyYear* Year(const StudyResult& r, int start) {
  for (const StudyYear& y : r.years)
    if (y.start_year == start) return &y;
  return nullptr;
}

TEST(WithdrawalStudy, PublishedRatesFrom1966WithHalfStocksHalfNotes) {
  // The highest rate of the first year's capital that lasts 30 years from
  // 1966 is 3.67% drawn at the start of each year and 3.99% at the end.
  const ReturnsTable t = ShippedReturns();
  ASSERT_EQ(t.years.size(), 97u);
  for (auto [at_end, published] : {std::pair{false, "3.67"}, std::pair{true, "3.99"}}) {
    StudyResult r = RunWithdrawalStudy(t, {.mix = {50, 50, 0}, .rate = 4, .years = 30, .at_year_end = at_end});
    ASSERT_EQ(r.years.size(), 68u);  // 1928 to 1995
    const StudyYear* y1966 = Year(r, 1966);
    ASSERT_NE(y1966, nullptr);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.2f", y1966->highest_rate);
    EXPECT_STREQ(shown, published);
    EXPECT_FALSE(y1966->survives);  // 4% is more than 1966 allows
  }
}

TEST(WithdrawalStudy, FlatYearsLastCapitalOverRate) {
  // No return and no inflation: 25 years of 4% use the capital up exactly,
  // and 5% runs out after 20 draws, in the 21st year.
  ReturnsTable t;
  for (int y = 1990; y < 2020; ++y) t.years.push_back({.year = y});
  StudyResult at4 = RunWithdrawalStudy(t, {.mix = {100, 0, 0}, .rate = 4, .years = 25});
  ASSERT_EQ(at4.years.size(), 6u);
  EXPECT_EQ(at4.survived, 6);
  EXPECT_NEAR(at4.years[0].highest_rate, 4, 1e-5);
  EXPECT_NEAR(at4.years[0].balance, 0, 1);
  StudyResult at5 = RunWithdrawalStudy(t, {.mix = {100, 0, 0}, .rate = 5, .years = 25, .at_year_end = true});
  EXPECT_EQ(at5.survived, 0);
  EXPECT_EQ(at5.years[0].run_out_year, 1990 + 20);
  ASSERT_TRUE(at5.worst);
  EXPECT_EQ(at5.worst->start_year, 1990);  // the earliest of equals
}

TEST(WithdrawalStudy, HighestRateAgreesWithTheClosedForm) {
  // The balance after each draw is linear in the draw, so the highest rate
  // is the least over the years of capital x growth so far / the indexed
  // draws grown so far; worked here independently of the schedule.
  const ReturnsTable t = ShippedReturns();
  const StudyRequest req{.mix = {60, 30, 10}, .rate = 4, .years = 40};
  StudyResult r = RunWithdrawalStudy(t, req);
  ASSERT_EQ(r.years.size(), 58u);
  int worst_year = 0;
  double worst = 1e9;
  for (const StudyYear& y : r.years) {
    double grown = 1, draws = 0, index = 1, best = 1e18;
    for (int k = 0; k < req.years; ++k) {
      const ReturnsYear& ry = t.years[y.start_year - 1928 + k];
      draws += index;
      best = std::min(best, grown / draws);
      const double g = 1 + (0.6 * ry.stocks + 0.3 * ry.treasury_notes + 0.1 * ry.treasury_bills) / 100;
      grown *= g;
      draws *= g;
      index *= 1 + ry.inflation / 100.0;
    }
    EXPECT_NEAR(y.highest_rate, best * 100, 2e-4) << y.start_year;
    if (std::fabs(best * 100 - 4) > 1e-3) {
      EXPECT_EQ(y.survives, best * 100 > 4) << y.start_year;
    }
    if (best < worst) worst = best, worst_year = y.start_year;
  }
  ASSERT_TRUE(r.worst);
  EXPECT_EQ(r.worst->start_year, worst_year);
}

}  // namespace
}  // namespace kovex::odds
