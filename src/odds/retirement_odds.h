// The odds of the household's retirement plan: its run (retirement_run.h)
// through every historical start year whose years fit in the returns table
// and through Monte Carlo paths (paths.h), for each of the projection's
// three scenarios; the savings by age at five percentiles in today's
// dollars; the worst historical start years and what made them bad; and
// what it takes to reach the target odds, on the same paths.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "cli/projection.h"
#include "odds/paths.h"
#include "odds/retirement_run.h"
#include "odds/returns_table.h"

namespace kovex::odds {

struct OddsRequest {
  Mix mix;
  float fee = 0;        // percent a year, from the return before tax
  float to_age = 95;    // the horizon
  bool historical = true;
  bool monte_carlo = true;
  std::int64_t paths = 10000;
  int block = 5;
  std::uint64_t seed = 1;
  int threads = 0;      // 0: one per core
  float target = 90;    // percent of paths that must last
  // Savings kept at once for the percentiles: past it the ages are taken a
  // group at a time, each group's paths run again (a path is drawn again
  // from its number alone), so that memory stays bounded however many
  // paths; the percentiles stay exact.
  // 10 Mi floats (40 MiB) keep ten ages of a million paths: five runs of
  // them in place of ten, still well under 64 MB in all.
  std::int64_t most_kept_savings = 10 << 20;
};

// The percentiles every report shows.
inline constexpr std::array<int, 5> kSavingsPercentiles = {10, 25, 50, 75, 90};
inline constexpr std::array<int, 3> kRunOutPercentiles = {10, 50, 90};

// A run-out age at a percentile: `lasts` when that path lasts to the horizon.
struct RunOutAge {
  bool lasts = true;
  float age = 0;
};

struct MethodOdds {
  std::int64_t paths = 0;
  std::int64_t lasting = 0;  // paths whose savings last to the horizon
  double lasting_percent = 0;
  std::array<RunOutAge, 3> run_out{};  // at kRunOutPercentiles
  // At each age of HouseholdOdds::ages, the savings in today's dollars
  // (each path deflated by its own inflation) at kSavingsPercentiles.
  std::vector<std::array<float, 5>> savings;
};

struct ScenarioOdds {
  Scenario scenario = Scenario::kAsPlanned;
  Remedy remedy = Remedy::kOffered;  // when not offered, nothing is run
  float added = 0;                   // the projection's yearly additions or lump sum
  MethodOdds historical, monte_carlo;
  // The projection's savings at each age, deflated by the plan's inflation.
  std::vector<float> projection;
  bool projection_runs_out = false;
  float projection_last_age = 0;
};

// A historical start year among the worst for the plan as it stands.
struct WorstStart {
  int start_year = 0;
  RunOutAge run_out;
  float savings_at_horizon = 0;  // today's dollars; 0 when it runs out
  // The path's first ten years (fewer when it is shorter): their calendar
  // years and the mix's yearly average, after the fee, of the return less
  // inflation and of inflation (geometric means, percent).
  int first_year = 0, last_year = 0;
  double real_return = 0;
  double inflation = 0;
};

// What it takes to reach the target odds: the least whole dollar amount.
struct Requirement {
  enum class Kind {
    kAmount,         // `amount` reaches the target (0: the plan reaches it as it stands)
    kNotReachable,   // nothing up to `limit` does
    kCannotBeFunded, // the after-tax rate is 0 or below
    kNoSavingYears,  // already retired: no yearly additions
  } kind = Kind::kAmount;
  float amount = 0;
  float limit = 0;
};

struct MethodRequirements {
  Requirement yearly_additions;  // more a year, into cash and investments, to the retirement age
  Requirement lump_sum;          // invested now, with the cash and investments
  Requirement income_cut;        // less desired monthly income, today's dollars
};

// The least whole dollar amount from 0 to `limit` for which `reaches`
// holds, when more never hurts: near `hint`, when given, first (the answer
// is exact whatever the hint), else by doubling, then by halving the span
// down to a dollar. Every search of what it takes runs this way.
Requirement LeastAmount(float limit, const std::function<bool(float)>& reaches,
                        std::optional<double> hint = std::nullopt);

// The whole paths of `count` that must last for `target` percent of them
// to: counted in whole paths, so that no rounding decides it.
std::int64_t PathsNeeded(float target, std::int64_t count);

// The most each search tries.
inline constexpr float kMostYearlyAdditions = 10000000;
inline constexpr float kMostLumpSum = 100000000;

struct HouseholdOdds {
  Projection projection;            // the projection at the horizon
  std::vector<float> ages;          // where the savings are known
  int path_years = 0;               // years in each path
  std::int64_t historical_paths = 0;
  int first_start_year = 0, last_start_year = 0;  // of the historical paths
  std::array<ScenarioOdds, 3> scenarios;
  std::vector<WorstStart> worst;    // up to five, worst first
  MethodRequirements historical_takes, monte_carlo_takes;
};

// The rates each balance earns in each year of `table` with the mix and fee
// of `q` for a household at `tax_bracket`: cash and investments, and the
// savings in retirement, after tax; the IRA and pension untaxed.
std::vector<RetirementPathYear> YearRates(const ReturnsTable& table, const OddsRequest& q, float tax_bracket);

// The odds of one scenario's run over the paths of `plan` (the engine's
// core, which RunHouseholdOdds runs for each scenario and method).
MethodOdds PathOdds(const RetirementRun& run, const PathPlan& plan, const std::vector<RetirementPathYear>& rates,
                    int threads, std::int64_t most_kept_savings);

// The whole run for the retirement figures `in` (as loaded).
HouseholdOdds RunHouseholdOdds(const RetirementFigures& in, const ReturnsTable& table, const OddsRequest& request);

// The value of rank ceil(p/100 x n) (from 1) of `values`, which it
// reorders: the least value at or below which at least p% of them lie.
float NearestRank(std::vector<float>& values, int p);

// The same for each p of `percents` at once, into `out` (one for each), the
// values left in their order: by their bits, a count of their leading bits
// and then a selection among the few that share the wanted ones, in place
// of a selection among them all. Exact; a zero comes out as +0.
void NearestRanks(std::span<const float> values, std::span<const int> percents, std::span<float> out);

}  // namespace kovex::odds
