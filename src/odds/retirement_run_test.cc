#include "odds/retirement_run.h"

#include <gtest/gtest.h>

#include "common/real_math.h"
#include "deskc/deskc_fixture.h"

namespace kovex::odds {
namespace {

// A path on which every year holds the projection's own rates.
std::vector<RetirementPathYear> ProjectionRates(const RetirementFigures& f, int years) {
  const float r = AfterTaxRate(f.tax_bracket, f.yield_rate);
  return std::vector<RetirementPathYear>(years, {r, f.ira_rate, f.pension_rate, r, f.inflation});
}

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
      if (want.remedy != Remedy::kOffered) continue;
      SCOPED_TRACE(ScenarioName(want.scenario));
      const RetirementFigures plan = ScenarioPlan(in, want.scenario, want.added);
      // Float for float. To 101: the projection's rows run through the year
      // that begins at 100.
      RetirementRun run(plan, p.terms, in.desired_income, 101);
      ScenarioProjection got;
      const RetirementOutcome o = run.Run(ProjectionRates(in, run.PathLength()), {}, {}, &got);
      ASSERT_EQ(got.saving.size(), want.saving.size());
      for (size_t i = 0; i < want.saving.size(); ++i) {
        EXPECT_EQ(got.saving[i].age, want.saving[i].age);
        EXPECT_EQ(got.saving[i].cash, want.saving[i].cash) << i;
        EXPECT_EQ(got.saving[i].ira, want.saving[i].ira) << i;
        EXPECT_EQ(got.saving[i].pension, want.saving[i].pension) << i;
      }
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
  std::vector<RetirementPathYear> path(run.PathLength());
  path[0] = {0, 0, 0, 0, 10};
  std::vector<float> savings(run.Ages().size());
  std::vector<double> prices(run.Ages().size());
  run.Run(path, savings, prices);
  EXPECT_DOUBLE_EQ(prices[0], 1);
  EXPECT_DOUBLE_EQ(prices[1], 1.1);
  EXPECT_DOUBLE_EQ(prices.back(), 1.1);
  // Nothing earned: the cash holds 50,000 + 21 contributions of 2,000, the
  // IRA 20,000 + 21 of 2,000, the pension 30,000.
  EXPECT_FLOAT_EQ(savings[20], 50000 + 21 * 2000 + 20000 + 21 * 2000 + 30000);
}

}  // namespace
}  // namespace kovex::odds
