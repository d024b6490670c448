#include "odds/paths.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kovex::odds {
namespace {

TEST(MixYears, WeighsStocksNotesAndBillsLessTheFee) {
  ReturnsTable t;
  t.years.push_back({.year = 2000, .stocks = 10, .corporate_bonds = 99, .treasury_bills = 2, .treasury_notes = 4,
                     .inflation = 3});
  // 50% x 10 + 30% x 4 + 20% x 2 = 6.6, less a fee of 0.5.
  std::vector<MixYear> m = MixYears(t, {.stocks = 50, .bonds = 30, .cash = 20}, 0.5f);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_FLOAT_EQ(m[0].growth, 6.1f);
  EXPECT_FLOAT_EQ(m[0].inflation, 3);
}

TEST(Paths, HistoricalPathsAreEveryStartYearThatFits) {
  PathPlan plan{.method = Method::kHistorical, .length = 30, .table_size = 97};
  EXPECT_EQ(PathCount(plan), 68);
  std::vector<int> years(30);
  DrawPath(plan, 67, years);
  EXPECT_EQ(years.front(), 67);
  EXPECT_EQ(years.back(), 96);
  plan.length = 98;
  EXPECT_EQ(PathCount(plan), 0);
}

TEST(Paths, BootstrapDrawsWrappingBlocksOfConsecutiveYears) {
  PathPlan plan{.method = Method::kBootstrap, .length = 23, .table_size = 7, .paths = 200, .block = 5, .seed = 42};
  std::vector<int> years(23);
  bool wrapped = false;
  for (int p = 0; p < 200; ++p) {
    DrawPath(plan, p, years);
    for (int k = 0; k < 23; ++k) {
      ASSERT_GE(years[k], 0);
      ASSERT_LT(years[k], 7);
      // Within a block each year follows the one before, the last year of
      // the table followed by the first; a new block starts every 5 years.
      if (k % 5 != 0) {
        ASSERT_EQ(years[k], (years[k - 1] + 1) % 7) << "path " << p << " year " << k;
        wrapped |= years[k] == 0;
      }
    }
  }
  EXPECT_TRUE(wrapped);
}

TEST(Paths, BootstrapPathDependsOnlyOnSeedAndNumber) {
  PathPlan plan{.method = Method::kBootstrap, .length = 40, .table_size = 97, .paths = 10, .block = 5, .seed = 7};
  std::vector<int> a(40), b(40), c(40), d(40);
  DrawPath(plan, 3, a);
  DrawPath(plan, 4, c);
  DrawPath(plan, 3, b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  plan.seed = 8;
  DrawPath(plan, 3, d);
  EXPECT_NE(a, d);
}

TEST(Paths, BlockStartsAreEvenlySpreadOverTheTable) {
  // 97,000 blocks over 97 years: about 1,000 each; a biased draw (a modulo
  // of too few bits, a missing last year) leaves some far from it.
  PathPlan plan{.method = Method::kBootstrap, .length = 100, .table_size = 97, .paths = 970, .block = 1, .seed = 1};
  std::vector<int> count(97), years(100);
  for (int p = 0; p < 970; ++p) {
    DrawPath(plan, p, years);
    for (int y : years) ++count[y];
  }
  for (int y = 0; y < 97; ++y) {
    EXPECT_GT(count[y], 850) << y;
    EXPECT_LT(count[y], 1150) << y;
  }
}

TEST(Generator, IsSplitMix64) {
  // The first outputs of SplitMix64 from seed 0 (as its reference gives).
  Generator g(0);
  EXPECT_EQ(g.Next(), 0xe220a8397b1dcdafULL);
  EXPECT_EQ(g.Next(), 0x6e789e6aa1b965f4ULL);
}

TEST(ForEachSlice, EveryPathOnceWhateverTheThreads) {
  for (int threads : {1, 3, 8, 0}) {
    SCOPED_TRACE(threads);
    std::vector<int> seen(5000);
    ForEachSlice(5000, threads, [&](std::int64_t b, std::int64_t e) {
      for (std::int64_t p = b; p < e; ++p) ++seen[p];
    });
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 5000);
  }
  ForEachSlice(0, 4, [](std::int64_t, std::int64_t) { FAIL(); });
}

}  // namespace
}  // namespace kovex::odds
