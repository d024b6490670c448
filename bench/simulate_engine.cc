// The engine side of bench/simulate: the odds engine's time per path-year
// beside the floor loop's (simulate_floor.c), run alternately in one
// process on one core, and the engine's whole run of many paths on every
// core with its peak memory. It prints figures and asserts nothing.
//
//   simulate_engine RETURNS-CSV [--pairs N]      one core, side by side
//   simulate_engine RETURNS-CSV --paths N         every core: one scenario's odds
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/projection.h"
#include "odds/household_odds.h"
#include "odds/retirement_odds.h"
#include "odds/retirement_run.h"
#include "simulate_floor.h"

namespace {

using namespace kovex;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s RETURNS-CSV [--pairs N] [--paths N]\n", argv[0]);
    return 2;
  }
  int pairs = 15;
  long many = 0;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--pairs") pairs = std::atoi(argv[i + 1]);
    if (std::string(argv[i]) == "--paths") many = std::atol(argv[i + 1]);
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const odds::ReturnsRead read = odds::ParseReturns(text.str());
  if (read.error) {
    std::fprintf(stderr, "simulate_engine: %s:%d:%d: %s\n", argv[1], read.error->line, read.error->column,
                 read.error->message.c_str());
    return 2;
  }
  const odds::ReturnsTable& table = read.table;

  // The sample household over a 45-year life: saving from 55 to 62, then
  // retired to 100.
  const RetirementFigures in = DemonstrationFigures();
  const Projection pr = Project(in, 100);
  odds::OddsRequest q;
  q.mix = {60, 40, 0};
  const RetirementFigures plan = ScenarioPlan(pr.fig, Scenario::kAsPlanned, 0);
  const odds::RetirementRun run(plan, pr.terms, pr.fig.desired_income, 100);
  const std::vector<odds::RetirementPathYear> rates = odds::YearRates(table, q, pr.fig.tax_bracket);
  const int length = run.PathLength();
  const odds::PathPlan paths{.method = odds::Method::kBootstrap, .length = length,
                             .table_size = static_cast<int>(table.years.size()), .paths = 10000, .block = 5, .seed = 1};

  if (many > 0) {
    odds::PathPlan big = paths;
    big.paths = many;
    const auto t0 = Clock::now();
    const odds::MethodOdds m = odds::PathOdds(run, big, rates, 0, q.most_kept_savings);
    const auto t1 = Clock::now();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("%ld paths of %d years on %d cores: %.3f s (lasting %.2f%%); peak memory %.1f MB\n", many, length,
                odds::CoreCount(), Seconds(t0, t1), m.lasting_percent, ru.ru_maxrss / 1024.0);
    return 0;
  }

  // The floor's table and household: the same yearly factors in doubles.
  std::vector<double> growth, prices;
  for (const odds::RetirementPathYear& y : rates) {
    growth.push_back(y.cash_factors.growth);
    prices.push_back(y.price_growth);
  }
  const floor_table ft{growth.data(), prices.data(), static_cast<int>(growth.size())};
  const floor_household fh{D(plan.reserved_cash) + D(plan.ira_balance) + D(plan.pension_balance),
                           D(plan.yearly_contribution) + D(plan.ira_additions) + D(plan.pension_additions),
                           12 * D(in.desired_income), run.SavingPathYears()};

  const double path_years = static_cast<double>(paths.paths) * length;
  std::vector<double> engine, floor, odds_run;
  long sink = 0;
  for (int i = 0; i < pairs + 2; ++i) {
    auto t0 = Clock::now();
    // The paths run as the odds run them: eight side by side.
    const long lasting = run.CountLasting(rates, paths, 0, paths.paths);
    auto t1 = Clock::now();
    sink += lasting + floor_paths(&ft, paths.paths, length, paths.block, paths.seed, &fh);
    auto t2 = Clock::now();
    const odds::MethodOdds m = odds::PathOdds(run, paths, rates, 1, q.most_kept_savings);
    auto t3 = Clock::now();
    sink += m.lasting;
    if (i < 2) continue;  // warm-up
    engine.push_back(Seconds(t0, t1));
    floor.push_back(Seconds(t1, t2));
    odds_run.push_back(Seconds(t2, t3));
  }
  const double e = Median(engine) / path_years * 1e9, f = Median(floor) / path_years * 1e9;
  std::printf("paths of %d years, %ld paths, one core, median of %d pairs:\n", length, static_cast<long>(paths.paths),
              pairs);
  std::printf("  engine run of the paths   %7.2f ns per path-year\n", e);
  std::printf("  floor loop (C)            %7.2f ns per path-year\n", f);
  std::printf("  ratio                     %7.2f   (goal: at most 1.5)\n", e / f);
  std::printf("  odds of one scenario, savings percentiles included: %.2f ms for %ld paths (goal: within 10 ms)\n",
              Median(odds_run) * 1e3, static_cast<long>(paths.paths));

  // The whole household of the sample plan on 10,000 Monte Carlo paths on
  // one core: retirement's three scenarios and what it takes, then each
  // student's fund, the survivors' and the disability capital with theirs.
  odds::OddsRequest whole;
  whole.mix = q.mix;
  whole.historical = false;
  whole.threads = 1;
  odds::HouseholdPlans plans;
  plans.rates = SampleRates();
  plans.education = SamplePlan();
  plans.survivors = SampleCapitalNeeds();
  plans.disability = SampleIncomeProtection();
  plans.emergency_fund = 20000;
  std::vector<double> retirement_run, plans_run, plans_odds;
  for (int i = 0; i < 7; ++i) {
    const auto t = Clock::now();
    sink += odds::RunPlansOdds(plans, table, whole, odds::EducationFollows::kYearlySavings, false).disability.monte_carlo.paid;
    if (i >= 2) plans_odds.push_back(Seconds(t, Clock::now()));
    const auto t0 = Clock::now();
    const odds::HouseholdOdds h = odds::RunHouseholdOdds(in, table, whole);
    const auto t1 = Clock::now();
    const odds::PlansOdds o = odds::RunPlansOdds(plans, table, whole, odds::EducationFollows::kYearlySavings);
    const auto t2 = Clock::now();
    sink += h.scenarios[0].monte_carlo.lasting + o.survivors.monte_carlo.paid;
    if (i < 2) continue;
    retirement_run.push_back(Seconds(t0, t1));
    plans_run.push_back(Seconds(t1, t2));
  }
  const double rt = Median(retirement_run) * 1e3, pl = Median(plans_run) * 1e3;
  const double ro = Median(odds_run) * 1e3, po = Median(plans_odds) * 1e3;
  std::printf("the whole household, 10,000 Monte Carlo paths, one core:\n");
  std::printf("  the odds: retirement as planned %.2f ms + education, survivors and disability %.2f ms = %.2f ms"
              " (goal: within 30 ms)\n", ro, po, ro + po);
  std::printf("  with the three scenarios and what it takes: %.2f ms + %.2f ms = %.2f ms\n", rt, pl, rt + pl);
  if (sink == -1) std::printf("\n");
  return 0;
}
