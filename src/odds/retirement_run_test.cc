/*
 * Checks RetirementRun against two references. When each path year carries the projection's own
 * rates, the run must reproduce the projection's saving and retirement rows exactly. Once that
 * holds, the run of a single path becomes the reference for the lane passes and for the count of
 * lasting paths. Each test follows the same order: Project supplies the terms of retirement,
 * ScenarioPlan the figures, and the run built from both gives the path length that sizes the rates
 * or the path plan. The tables come from a generator with a fixed seed, so a failure repeats.
 */
#include "odds/retirement_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/real_math.h"
#include "deskc/deskc_fixture.h"

namespace kovex::odds {
namespace {

// A path on which every year holds the projection's own rates.
std::vector<RetirementPathYear> ProjectionRates(const RetirementFigures& f, int years) {
  // One year is built through the five-rate constructor, which works out its factors, and is then
  // copied. The after-tax rate stands in both the cash and the retired places, because the
  // projection uses it before and after retirement.
  const float r = AfterTaxRate(f.tax_bracket, f.yield_rate);
  return std::vector<RetirementPathYear>(years, {r, f.ira_rate, f.pension_rate, r, f.inflation});
}

// A row pairs a maker of figures with an edit to them. Both are plain function pointers, which
// lambdas without captures convert to, and each case starts from freshly made figures, so no edit
// reaches the next.
struct RatesCase {
  const char* name;
  RetirementFigures (*figures)();
  void (*change)(RetirementFigures&);
};

RetirementFigures Retired() {
  RetirementFigures f = testing::WorkedExample();
  f.current_age = 70;
  return f;
}

TEST(RetirementRun, AtTheProjectionsRatesGivesItsRows) {
  // The cases vary how the saving span splits. From 64.5 to 65, for example, there are no whole
  // years and a part of 0.5, which still takes one path year.
  const RatesCase cases[] = {
      {"worked example", testing::WorkedExample, [](RetirementFigures&) {}},
      {"sample case", DemonstrationFigures, [](RetirementFigures&) {}},
      {"half a year to go", testing::WorkedExample, [](RetirementFigures& f) { f.current_age = 64.5f; }},
      {"twenty years and a float's error", testing::WorkedExample,
       [](RetirementFigures& f) { f.current_age = 40.28f, f.retirement_age = 60.28f; }},
      {"past the retirement age", Retired, [](RetirementFigures&) {}},
      {"sale of assets", testing::WorkedExample, [](RetirementFigures& f) { f.sale_of_assets = 100000; }},
  };
  for (const RatesCase& c : cases) {
    SCOPED_TRACE(c.name);
    RetirementFigures in = c.figures();
    c.change(in);
    const Projection p = Project(in, 100);
    for (const ScenarioProjection& want : p.scenarios) {
      // A remedy that is not offered has no added amount to plan with, so there are no rows to
      // compare.
      if (want.remedy != Remedy::kOffered) continue;
      SCOPED_TRACE(ScenarioName(want.scenario));
      const RetirementFigures plan = ScenarioPlan(in, want.scenario, want.added);
      // Float for float. To 101: the projection's rows run through the year
      // that begins at 100.
      RetirementRun run(plan, p.terms, in.desired_income, 101);
      ScenarioProjection got;
      // The savings and price spans are left empty; passing `got` is enough to make the run work
      // out its saving rows.
      const RetirementOutcome o = run.Run(ProjectionRates(in, run.PathLength()), {}, {}, &got);
      // The sizes are asserted, not merely expected, because the loop indexes `got` by the
      // projection's count.
      ASSERT_EQ(got.saving.size(), want.saving.size());
      for (size_t i = 0; i < want.saving.size(); ++i) {
        EXPECT_EQ(got.saving[i].age, want.saving[i].age);
        EXPECT_EQ(got.saving[i].cash, want.saving[i].cash) << i;
        EXPECT_EQ(got.saving[i].ira, want.saving[i].ira) << i;
        EXPECT_EQ(got.saving[i].pension, want.saving[i].pension) << i;
      }
      // This figure includes the sale of assets, which the last saving row leaves out, so it needs
      // its own check.
      EXPECT_EQ(got.savings_at_retirement, want.savings_at_retirement);
      ASSERT_EQ(got.retired.size(), want.retired.size());
      for (size_t i = 0; i < want.retired.size(); ++i) {
        EXPECT_EQ(got.retired[i].age, want.retired[i].age);
        EXPECT_EQ(got.retired[i].need, want.retired[i].need) << i;
        EXPECT_EQ(got.retired[i].benefits, want.retired[i].benefits) << i;
        EXPECT_EQ(got.retired[i].drawn, want.retired[i].drawn) << i;
        EXPECT_EQ(got.retired[i].savings, want.retired[i].savings) << i;
      }
      EXPECT_EQ(got.runs_out, want.runs_out);
      EXPECT_EQ(!o.lasts, want.runs_out);
      // When the savings last, the outcome's age stays 0 while the rows give the last age reached,
      // so the two agree only on a run-out.
      if (want.runs_out) {
        EXPECT_EQ(o.run_out_age, want.last_age);
      }
    }
  }
}

TEST(RetirementRun, LastsWhenNoYearBeforeTheHorizonRunsOut) {
  // The worked example runs out at 74 at its own rates: it lasts to 74 (the
  // year that begins at 74 is not before the horizon) and not to 75.
  const RetirementFigures in = testing::WorkedExample();
  const Projection p = Project(in, 95);
  ASSERT_TRUE(p.scenarios[0].runs_out);
  ASSERT_EQ(p.scenarios[0].last_age, 74);
  const RetirementFigures plan = ScenarioPlan(in, Scenario::kAsPlanned, 0);
  for (auto [to_age, lasts] : {std::pair{74.0f, true}, std::pair{75.0f, false}}) {
    RetirementRun run(plan, p.terms, in.desired_income, to_age);
    // To 74 there are 20 saving years and the 9 retirement years beginning at 65 to 73, 29 in all.
    // To 75 the year beginning at 74 joins them, and that is the one that cannot be paid.
    EXPECT_EQ(run.PathLength(), 20 + static_cast<int>(to_age) - 65);
    EXPECT_EQ(run.Run(ProjectionRates(in, run.PathLength())).lasts, lasts) << to_age;
  }
}

TEST(RetirementRun, SavingsByAgeAndThePathsPrices) {
  // Ages 45 to 65 saving, then the end of each year of retirement to 70;
  // the price level is the path's own: 10% inflation in the first year, 0
  // after.
  const RetirementFigures in = testing::WorkedExample();
  const Projection p = Project(in, 70);
  const RetirementFigures plan = ScenarioPlan(in, Scenario::kAsPlanned, 0);
  RetirementRun run(plan, p.terms, in.desired_income, 70);
  ASSERT_EQ(run.Ages().size(), 20u + 1 + 5);
  EXPECT_EQ(run.Ages().front(), 45);
  EXPECT_EQ(run.Ages()[20], 65);
  EXPECT_EQ(run.Ages().back(), 70);
  // Default years have every rate at 0, so nothing but the year replaced below moves a balance or
  // a price.
  std::vector<RetirementPathYear> path(run.PathLength());
  // The whole year is replaced because its price growth is worked out in the constructor; setting
  // the inflation field alone would leave prices at 1.
  path[0] = {0, 0, 0, 0, 10};
  std::vector<float> savings(run.Ages().size());
  std::vector<double> prices(run.Ages().size());
  run.Run(path, savings, prices);
  EXPECT_DOUBLE_EQ(prices[0], 1);
  // Each price is recorded before that year's growth is applied, so the first year's 10% appears
  // from the second age on.
  EXPECT_DOUBLE_EQ(prices[1], 1.1);
  EXPECT_DOUBLE_EQ(prices.back(), 1.1);
  // Nothing earned: the cash holds 50,000 + 21 contributions of 2,000, the
  // IRA 20,000 + 21 of 2,000, the pension 30,000.
  EXPECT_FLOAT_EQ(savings[20], 50000 + 21 * 2000 + 20000 + 21 * 2000 + 30000);
}

// Rates that wander, as a returns table's do: losses, gains, deflation,
// a year that loses everything.
std::vector<RetirementPathYear> WanderingRates(int years, float scale = 1) {
  std::vector<RetirementPathYear> t;
  std::uint64_t x = 7;
  // The state wraps modulo 2^64 and the shift keeps its top 24 bits.
  auto next = [&] { return (x = x * 6364136223846793005ULL + 1442695040888963407ULL) >> 40; };
  for (int k = 0; k < years; ++k) {
    // At scale 1 this gives -40 to 49.99 percent, and the inflation below -10 to 14.99. The two
    // draws stay in separate statements so that their order is fixed.
    const float r = scale * (static_cast<float>(next() % 9000) / 100 - 40);
    const float i = static_cast<float>(next() % 2500) / 100 - 10;
    t.emplace_back(0.72f * r, r, 0.8f * r, 0.72f * r, i);
  }
  // Overwrites the middle year, index 30 of 60, whatever the scale, so that some paths meet a
  // total loss.
  t[years / 2] = RetirementPathYear(-100, -100, -100, -100, 3);
  return t;
}

TEST(RetirementRun, PathsSideBySideGiveEachPathsOwnRun) {
  struct Case {
    const char* name;
    RetirementFigures (*figures)();
    void (*change)(RetirementFigures&);
    float scale;  // of the returns
  };
  const Case cases[] = {
      {"sample case", DemonstrationFigures, [](RetirementFigures&) {}, 1},
      {"worked example", testing::WorkedExample, [](RetirementFigures&) {}, 1},
      {"half a year to go", testing::WorkedExample, [](RetirementFigures& f) { f.current_age = 64.5f; }, 1},
      {"past the retirement age", Retired, [](RetirementFigures&) {}, 1},
      {"sale of assets, no yearly amounts", testing::WorkedExample,
       [](RetirementFigures& f) { f.sale_of_assets = 100000, f.yearly_contribution = 0, f.ira_additions = 0; }, 1},
      {"benefits above the need", testing::WorkedExample, [](RetirementFigures& f) { f.social_security = 9000; }, 1},
      // Returns whose balances pass the float range: those paths run alone.
      {"past the float range", testing::WorkedExample, [](RetirementFigures&) {}, 1e6f},
  };
  const std::vector<RetirementPathYear> table = WanderingRates(60);
  std::int64_t all_lasting = 0, all_ran_out = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RetirementFigures in = c.figures();
    c.change(in);
    const std::vector<RetirementPathYear> rates = c.scale == 1 ? table : WanderingRates(60, c.scale);
    const Projection p = Project(in, 95);
    const RetirementRun run(ScenarioPlan(in, Scenario::kAsPlanned, 0), p.terms, in.desired_income, 95);
    const size_t ages = run.Ages().size();
    const PathPlan plans[] = {
        {.method = Method::kBootstrap, .length = run.PathLength(), .table_size = 60, .paths = 45, .block = 5, .seed = 3},
        {.method = Method::kBootstrap, .length = run.PathLength(), .table_size = 60, .paths = 45, .block = 90, .seed = 4},
        {.method = Method::kHistorical, .length = run.PathLength(), .table_size = 60},
    };
    for (const PathPlan& plan : plans) {
      SCOPED_TRACE(plan.block);
      const std::int64_t count = PathCount(plan);
      // More than one full pass of 8 is needed, so that a partly filled one is tested too. The
      // worked example's 50 path years leave 60 - 50 + 1 = 11 historical paths: a pass of 8 and
      // one of 3.
      ASSERT_GT(count, 9);
      std::int64_t lasting = 0, ran_out = 0;
      for (auto code : {RetirementRun::LaneCode::kBest, RetirementRun::LaneCode::kAnyMachine}) {
        // Full lanes, then a few paths out of order.
        std::vector<std::vector<std::int64_t>> groups;
        for (std::int64_t p0 = 0; p0 < count; p0 += RetirementRun::kLanes) {
          groups.emplace_back();
          for (std::int64_t q = p0; q < std::min<std::int64_t>(count, p0 + RetirementRun::kLanes); ++q) groups.back().push_back(q);
        }
        // Results must follow the order of the path numbers given, not their size, and with only
        // three of the lanes filled.
        groups.push_back({count - 1, 3, 0});
        for (const std::vector<std::int64_t>& group : groups) {
          std::vector<RetirementOutcome> out(group.size());
          // The -1 fill makes entries that the pass fails to write differ from the single run's.
          std::vector<float> savings(group.size() * ages, -1);
          std::vector<double> prices(group.size() * ages, -1);
          run.RunLanes(rates, plan, group, out, savings, prices, code);
          // Running again without savings or prices shows that asking for them does not change the
          // outcome.
          std::vector<RetirementOutcome> bare(group.size());
          run.RunLanes(rates, plan, group, bare, {}, {}, code);
          for (size_t l = 0; l < group.size(); ++l) {
            std::vector<float> want_savings(ages);
            std::vector<double> want_prices(ages);
            const RetirementOutcome want = run.Run(rates, plan, group[l], want_savings, want_prices);
            EXPECT_EQ(out[l].lasts, want.lasts) << group[l];
            EXPECT_EQ(out[l].run_out_age, want.run_out_age) << group[l];
            EXPECT_EQ(bare[l].lasts, want.lasts) << group[l];
            EXPECT_EQ(bare[l].run_out_age, want.run_out_age) << group[l];
            // Bit for bit: a zero's sign too.
            EXPECT_EQ(0, std::memcmp(&savings[l * ages], want_savings.data(), ages * sizeof(float))) << group[l];
            EXPECT_EQ(0, std::memcmp(&prices[l * ages], want_prices.data(), ages * sizeof(double))) << group[l];
            // Counts each path once: the second code would double the tally, and the last group
            // repeats paths already seen. The address comparison works because `group` refers to
            // the element itself.
            if (code == RetirementRun::LaneCode::kBest && &group != &groups.back()) (want.lasts ? lasting : ran_out)++;
          }
        }
      }
      EXPECT_EQ(run.CountLasting(rates, plan, 0, count), lasting);
      all_lasting += lasting;
      all_ran_out += ran_out;
    }
  }
  // Both outcomes are among the cases.
  EXPECT_GT(all_lasting, 0);
  EXPECT_GT(all_ran_out, 0);
}

TEST(RetirementRun, CountLastingIsTheCountOfThePathsThatLast) {
  // Over hundreds of paths: they run out in many different years, so the
  // paths still paying move between the lanes many times.
  const std::vector<RetirementPathYear> rates = WanderingRates(60);
  for (auto [name, figures] : {std::pair{"sample case", DemonstrationFigures()},
                               std::pair{"worked example", testing::WorkedExample()}}) {
    SCOPED_TRACE(name);
    const Projection p = Project(figures, 100);
    const RetirementRun run(ScenarioPlan(figures, Scenario::kAsPlanned, 0), p.terms, figures.desired_income, 100);
    for (int block : {1, 5, 90}) {
      const PathPlan plan{.method = Method::kBootstrap, .length = run.PathLength(), .table_size = 60,
                          .paths = 700, .block = block, .seed = 5};
      // The ranges are all the paths, a stretch of 287 that fills 35 passes of 8 with 7 left over,
      // a single path, and an empty range that must count 0.
      for (auto [begin, end] : {std::pair<std::int64_t, std::int64_t>{0, 700}, {13, 300}, {699, 700}, {5, 5}}) {
        std::int64_t want = 0;
        for (std::int64_t q = begin; q < end; ++q) want += run.Run(rates, plan, q).lasts;
        EXPECT_EQ(run.CountLasting(rates, plan, begin, end), want) << block << " " << begin << " " << end;
        if (begin == 0 && end == 700 && block < 60) {
          // Neither all nor none: the count tells paths apart. (A block
          // longer than the table holds its year that loses everything.)
          EXPECT_GT(want, 0) << block;
          EXPECT_LT(want, 700) << block;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kovex::odds
