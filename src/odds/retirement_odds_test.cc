#include "odds/retirement_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/real_math.h"

namespace kovex::odds {
namespace {

// Every year of the table alike: each column earning `growth`, prices rising
// by `inflation`.
ReturnsTable Flat(int years, float growth, float inflation) {
  ReturnsTable t;
  for (int y = 0; y < years; ++y) t.years.push_back({1900 + y, growth, growth, growth, growth, inflation});
  return t;
}

OddsRequest Small() {
  OddsRequest q;
  q.paths = 300;
  q.threads = 2;
  return q;
}

TEST(NearestRank, TheLeastValueAtOrBelowWhichThePercentLie) {
  std::vector<float> five = {5, 1, 4, 2, 3};
  EXPECT_EQ(NearestRank(five, 10), 1);  // rank ceil(0.5) = 1
  EXPECT_EQ(NearestRank(five, 50), 3);  // rank ceil(2.5) = 3
  EXPECT_EQ(NearestRank(five, 90), 5);  // rank ceil(4.5) = 5
  std::vector<float> ten = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  EXPECT_EQ(NearestRank(ten, 25), 3);
  EXPECT_EQ(NearestRank(ten, 10), 1);
  EXPECT_EQ(NearestRank(ten, 100), 10);
}

TEST(NearestRank, ManyAtOnceAreEachOnesOwnRank) {
  // Against a sorted copy: columns as the savings give them (many zeros,
  // one value for all, a spread), and the edges of the float range.
  std::uint64_t x = 11;
  auto next = [&] { return (x = x * 6364136223846793005ULL + 1442695040888963407ULL) >> 33; };
  std::vector<std::vector<float>> columns = {
      {7},
      {3, -0.0f, 0, 2},
      std::vector<float>(1000, 250000),
      {FLT_MAX, -FLT_MAX, 1e-45f, -1e-45f, 0, 1, -1, 1e-38f, 3e38f},
  };
  for (int n : {10, 999, 10000}) {
    std::vector<float> zeros(n, 0), spread(n), near(n);
    for (int i = 0; i < n; ++i) {
      if (next() % 3) zeros[i] = static_cast<float>(next() % 1000000) * 3.7f;
      spread[i] = static_cast<float>(static_cast<double>(next()) - 4e9) * 0.013f;
      near[i] = 1000000 + static_cast<float>(next() % 64);  // one bucket, a few values
    }
    columns.insert(columns.end(), {zeros, spread, near});
  }
  const std::vector<int> percents = {10, 25, 50, 75, 90, 1, 100, 50};
  for (const std::vector<float>& c : columns) {
    SCOPED_TRACE(c.size());
    std::vector<float> sorted = c;
    std::sort(sorted.begin(), sorted.end());
    std::vector<float> got(percents.size(), -1);
    NearestRanks(c, percents, got);
    for (size_t i = 0; i < percents.size(); ++i) {
      const size_t rank = std::clamp<size_t>((percents[i] * c.size() + 99) / 100, 1, c.size());
      EXPECT_EQ(got[i], sorted[rank - 1]) << percents[i];
      if (got[i] == 0) {
        EXPECT_FALSE(std::signbit(got[i])) << percents[i];
      }
      std::vector<float> one = c;
      EXPECT_EQ(got[i], NearestRank(one, percents[i])) << percents[i];
    }
  }
}

TEST(HouseholdOdds, AtTheProjectionsRatesEveryYearEveryPathIsTheProjection) {
  // The sample case earns 10% before tax on everything (6.5% after the 35%
  // bracket on cash and investments) with 5% inflation: a table of such
  // years is the projection on every path, historical or drawn. It runs out
  // at 77, so none lasts to 95; and the yearly additions that make it last
  // are the ones the projection finds by its own search.
  const RetirementFigures in = DemonstrationFigures();
  ASSERT_EQ(in.ira_rate, 10);
  ASSERT_EQ(in.pension_rate, 10);
  const HouseholdOdds h = RunHouseholdOdds(in, Flat(60, 10, 5), Small());
  const Projection p = Project(in, 95);
  ASSERT_TRUE(p.scenarios[0].runs_out);
  ASSERT_EQ(p.scenarios[0].last_age, 77);
  ASSERT_EQ(h.path_years, 7 + 33);
  EXPECT_EQ(h.historical_paths, 60 - 40 + 1);
  for (const MethodOdds* m : {&h.scenarios[0].historical, &h.scenarios[0].monte_carlo}) {
    EXPECT_EQ(m->lasting, 0);
    for (const RunOutAge& a : m->run_out) EXPECT_EQ(a.age, 77);
    ASSERT_EQ(m->savings.size(), h.ages.size());
    for (size_t i = 0; i < h.ages.size(); ++i)
      for (float v : m->savings[i]) EXPECT_NEAR(v, h.scenarios[0].projection[i], 1) << h.ages[i];
  }
  ASSERT_TRUE(p.to_horizon.reachable);
  ASSERT_GT(p.to_horizon.additions, 0);
  for (const MethodRequirements* t : {&h.historical_takes, &h.monte_carlo_takes}) {
    EXPECT_EQ(t->yearly_additions.kind, Requirement::Kind::kAmount);
    EXPECT_EQ(t->yearly_additions.amount, p.to_horizon.additions);
  }
}

TEST(HouseholdOdds, TheSameWhateverTheThreadsAndTheMemory) {
  const RetirementFigures in = DemonstrationFigures();
  ReturnsTable t;
  // Years that differ: a cycle of gains and losses.
  for (int y = 0; y < 50; ++y)
    t.years.push_back({1950 + y, static_cast<float>((y * 37) % 61 - 20), 3, 2, static_cast<float>((y * 11) % 17 - 4),
                       static_cast<float>((y * 7) % 9)});
  OddsRequest one = Small();
  one.threads = 1;
  OddsRequest many = Small();
  many.threads = 8;
  many.most_kept_savings = 500;  // a few ages at a time
  const HouseholdOdds a = RunHouseholdOdds(in, t, one), b = RunHouseholdOdds(in, t, many);
  for (size_t s = 0; s < 3; ++s) {
    for (auto m : {&ScenarioOdds::historical, &ScenarioOdds::monte_carlo}) {
      EXPECT_EQ((a.scenarios[s].*m).lasting, (b.scenarios[s].*m).lasting);
      EXPECT_EQ((a.scenarios[s].*m).savings, (b.scenarios[s].*m).savings);
      for (size_t i = 0; i < 3; ++i) EXPECT_EQ((a.scenarios[s].*m).run_out[i].age, (b.scenarios[s].*m).run_out[i].age);
    }
  }
  EXPECT_EQ(a.monte_carlo_takes.lump_sum.amount, b.monte_carlo_takes.lump_sum.amount);
  EXPECT_EQ(a.monte_carlo_takes.income_cut.amount, b.monte_carlo_takes.income_cut.amount);
  // Paths that differ give percentiles that do.
  EXPECT_LT(a.scenarios[0].monte_carlo.savings[20][0], a.scenarios[0].monte_carlo.savings[20][4]);
}

TEST(HouseholdOdds, WhatItTakesIsTheLeastDollarThatReachesTheTarget) {
  const RetirementFigures in = DemonstrationFigures();
  ReturnsTable t;
  for (int y = 0; y < 60; ++y) t.years.push_back({1900 + y, y % 3 == 0 ? -15.0f : 18.0f, 0, 1, 4, 3});
  OddsRequest q = Small();
  q.target = 75;
  const HouseholdOdds h = RunHouseholdOdds(in, t, q);
  const Requirement& cut = h.monte_carlo_takes.income_cut;
  ASSERT_EQ(cut.kind, Requirement::Kind::kAmount);
  ASSERT_GT(cut.amount, 0);
  // The plan less that cut reaches 75%; a dollar less does not.
  for (auto [less, reaches] : {std::pair{cut.amount, true}, std::pair{cut.amount - 1, false}}) {
    RetirementFigures changed = in;
    changed.desired_income = StoreReal(D(in.desired_income) - D(less));
    OddsRequest only = q;
    only.historical = false;
    const HouseholdOdds o = RunHouseholdOdds(changed, t, only);
    EXPECT_EQ(o.scenarios[0].monte_carlo.lasting_percent >= 75, reaches) << less;
  }
}

TEST(HouseholdOdds, YearlyAdditionsAndLumpSumAreTheLeastDollarsThatReachTheTarget) {
  // Searched from an estimate, checked here by running the paths again with
  // the answer and with a dollar less.
  const RetirementFigures in = DemonstrationFigures();
  ReturnsTable t;
  for (int y = 0; y < 60; ++y) t.years.push_back({1900 + y, y % 4 == 0 ? -25.0f : 14.0f, 0, 2, 5, 4});
  OddsRequest q = Small();
  q.historical = false;
  const HouseholdOdds h = RunHouseholdOdds(in, t, q);
  const Projection& p = h.projection;
  const std::vector<RetirementPathYear> rates = YearRates(t, q, p.fig.tax_bracket);
  const PathPlan plan{.method = Method::kBootstrap, .length = h.path_years, .table_size = 60, .paths = q.paths,
                      .block = q.block, .seed = q.seed};
  for (auto [scenario, found] : {std::pair{Scenario::kYearlyAdditions, h.monte_carlo_takes.yearly_additions},
                                 std::pair{Scenario::kLumpSum, h.monte_carlo_takes.lump_sum}}) {
    ASSERT_EQ(found.kind, Requirement::Kind::kAmount);
    ASSERT_GT(found.amount, 1);
    for (auto [added, reaches] : {std::pair{found.amount, true}, std::pair{found.amount - 1, false}}) {
      const RetirementRun run(ScenarioPlan(p.fig, scenario, added), p.terms, in.desired_income, q.to_age);
      EXPECT_EQ(PathOdds(run, plan, rates, 1, q.most_kept_savings).lasting_percent >= q.target, reaches)
          << ScenarioName(scenario) << " " << added;
    }
  }
}

TEST(HouseholdOdds, RemediesNotOfferedAndOutOfReach) {
  // A bracket of 100 leaves no after-tax rate: neither additions nor a lump
  // sum can fund the plan. Someone past the retirement age saves no more.
  RetirementFigures untaxed_none = DemonstrationFigures();
  untaxed_none.tax_bracket = 100;
  HouseholdOdds h = RunHouseholdOdds(untaxed_none, Flat(60, 10, 5), Small());
  EXPECT_EQ(h.monte_carlo_takes.yearly_additions.kind, Requirement::Kind::kCannotBeFunded);
  EXPECT_EQ(h.monte_carlo_takes.lump_sum.kind, Requirement::Kind::kCannotBeFunded);
  EXPECT_EQ(h.scenarios[1].remedy, Remedy::kCannotBeFunded);

  RetirementFigures retired = DemonstrationFigures();
  retired.current_age = 66;
  h = RunHouseholdOdds(retired, Flat(60, 10, 5), Small());
  EXPECT_EQ(h.historical_takes.yearly_additions.kind, Requirement::Kind::kNoSavingYears);
  EXPECT_EQ(h.ages.front(), 66);

  // Half of everything lost every year: no amount up to the limits lasts,
  // but a cut of the whole income needed always does.
  h = RunHouseholdOdds(DemonstrationFigures(), Flat(60, -50, 0), Small());
  EXPECT_EQ(h.monte_carlo_takes.yearly_additions.kind, Requirement::Kind::kNotReachable);
  EXPECT_EQ(h.monte_carlo_takes.yearly_additions.limit, kMostYearlyAdditions);
  EXPECT_EQ(h.monte_carlo_takes.lump_sum.kind, Requirement::Kind::kNotReachable);
  EXPECT_EQ(h.monte_carlo_takes.income_cut.kind, Requirement::Kind::kAmount);
  EXPECT_LE(h.monte_carlo_takes.income_cut.amount, 5500);
}

TEST(HouseholdOdds, WorstStartYearsRunOutFirst) {
  // One ruinous decade in an otherwise steady table: the start years whose
  // first years hold it run out first, and its losses show in their average.
  ReturnsTable t = Flat(80, 9, 3);
  for (int y = 30; y < 40; ++y) t.years[y].stocks = t.years[y].treasury_notes = t.years[y].treasury_bills = -20;
  OddsRequest q = Small();
  q.monte_carlo = false;
  const HouseholdOdds h = RunHouseholdOdds(DemonstrationFigures(), t, q);
  ASSERT_EQ(h.worst.size(), 5u);
  EXPECT_EQ(h.monte_carlo_takes.yearly_additions.amount, 0);  // not run
  for (size_t i = 1; i < h.worst.size(); ++i) {
    EXPECT_FALSE(h.worst[i].run_out.lasts);
    EXPECT_LE(h.worst[i - 1].run_out.age, h.worst[i].run_out.age);
  }
  EXPECT_EQ(h.worst[0].start_year, 1930);
  EXPECT_EQ(h.worst[0].last_year, 1939);
  // Ten years of -20% against 3% inflation: (0.8 / 1.03) - 1 a year.
  EXPECT_NEAR(h.worst[0].real_return, (0.8 / 1.03 - 1) * 100, 1e-3);
  EXPECT_NEAR(h.worst[0].inflation, 3, 1e-4);
}

}  // namespace
}  // namespace kovex::odds
