// The household's retirement run along several paths side by side.
//
// One path's run is a chain of roundings: each year's savings are stored as
// a float before the next year draws on them, so one path at a time leaves
// the machine waiting on each step. Eight paths run in step, four to a
// vector (two where the machine has no AVX2), keep it busy; each lane does, figure by figure, the double
// arithmetic Run does for its path, so that its outcome and savings are
// Run's, bit for bit.
#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>

#include <immintrin.h>

#include "common/real_math.h"
#include "odds/retirement_run.h"

// The lanes' vectors never cross a call: every helper below is inlined into
// the kernel, so the note on how a vector argument would be passed is moot.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace kovex::odds {

#define KOVEX_LANES inline __attribute__((always_inline))

// What the lanes' kernel reads and writes: the run's figures, the lanes'
// paths and their outcomes.
struct RetirementRun::LaneRun {
  const LaneTable& table;
  const PathPlan& plan;
  const std::array<std::int64_t, kLanes>& paths;
  size_t n;  // lanes read
  std::span<float> savings;
  std::span<double> prices;
  std::array<RetirementOutcome, kLanes>& out;
  std::array<bool, kLanes>& alone;  // lanes whose path must run on its own
  const RetirementFigures& figures;
  float monthly_income, start, part_year;
  int whole_years, saving_path_years, retired_years, length;
  const std::vector<float>& benefits;
  size_t ages;
};

// Any machine: two lanes to a vector, as every x86-64 machine holds them.
namespace plain {
constexpr int kWidth = 2;
#include "odds/retirement_lanes_kernel.h"
}  // namespace plain

#pragma GCC push_options
#pragma GCC target("avx2")
#define KOVEX_LANES_AVX2
namespace avx2 {
constexpr int kWidth = 4;
#include "odds/retirement_lanes_kernel.h"
}  // namespace avx2
#undef KOVEX_LANES_AVX2
#pragma GCC pop_options

namespace {

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace

namespace {

// The years a lane table holds past the returns table's last: a bootstrap
// block's years from its last year on (no more than a path holds).
size_t YearsPast(size_t n, const PathPlan& plan) {
  if (plan.method != Method::kBootstrap || n == 0) return 0;
  return static_cast<size_t>(std::clamp(std::min(plan.block, plan.length), 1, INT_MAX));
}

}  // namespace

LaneTable::LaneTable(std::span<const RetirementPathYear> table, const PathPlan& plan) : table_(table) {
  const size_t n = table.size();
  const size_t more = YearsPast(n, plan);
  years_.reserve(n + more);
  for (size_t k = 0; k < n + more; ++k) {
    const RetirementPathYear& r = table[k % n];
    years_.push_back({r.retired_growth, r.price_growth, r.cash_factors.growth, r.ira_factors.growth,
                      r.pension_factors.growth, D(r.cash_factors.accumulation), D(r.ira_factors.accumulation),
                      D(r.pension_factors.accumulation)});
  }
}

bool LaneTable::Fits(const PathPlan& plan) const {
  return years_.size() >= table_.size() + YearsPast(table_.size(), plan);
}

void RetirementRun::RunLanes(std::span<const RetirementPathYear> table, const PathPlan& plan,
                             std::span<const std::int64_t> paths, std::span<RetirementOutcome> out,
                             std::span<float> savings, std::span<double> prices, LaneCode code) const {
  RunLanes(LaneTable(table, plan), plan, paths, out, savings, prices, code);
}

void RetirementRun::RunLanes(const LaneTable& lane_table, const PathPlan& plan,
                             std::span<const std::int64_t> paths, std::span<RetirementOutcome> out,
                             std::span<float> savings, std::span<double> prices, LaneCode code) const {
  const std::span<const RetirementPathYear> table = lane_table.table();
  if (!lane_table.Fits(plan)) {
    // Made for blocks shorter than these: one that holds them (it fits).
    RunLanes(LaneTable(table, plan), plan, paths, out, savings, prices, code);
    return;
  }
  const size_t n = std::min({paths.size(), out.size(), static_cast<size_t>(kLanes)});
  if (n == 0) return;
  // Lanes past the paths asked for run the first path again, unread.
  std::array<std::int64_t, kLanes> lane_paths;
  for (size_t l = 0; l < kLanes; ++l) lane_paths[l] = paths[l < n ? l : 0];
  std::array<RetirementOutcome, kLanes> lane_out;
  std::array<bool, kLanes> alone{};
  const size_t ages = ages_.size();
  // Savings or prices too short to hold every lane's are not written.
  if (savings.size() < n * ages) savings = {};
  if (prices.size() < n * ages) prices = {};
  const LaneRun q{.table = lane_table,
                  .plan = plan,
                  .paths = lane_paths,
                  .n = n,
                  .savings = savings,
                  .prices = prices,
                  .out = lane_out,
                  .alone = alone,
                  .figures = plan_,
                  .monthly_income = monthly_income_,
                  .start = terms_.start,
                  .part_year = part_year_,
                  .whole_years = whole_years_,
                  .saving_path_years = saving_path_years_,
                  .retired_years = retired_years_,
                  .length = PathLength(),
                  .benefits = benefits_,
                  .ages = ages};
  if (code == LaneCode::kBest && HasAvx2()) avx2::RunLanesWith(q);
  else plain::RunLanesWith(q);
  for (size_t l = 0; l < n; ++l) {
    // A figure past the float range: the lane's path on its own.
    out[l] = !alone[l] ? lane_out[l]
                       : Run(table, plan, paths[l], savings.empty() ? savings : savings.subspan(l * ages, ages),
                             prices.empty() ? prices : prices.subspan(l * ages, ages));
  }
}

std::int64_t RetirementRun::CountLasting(std::span<const RetirementPathYear> table, const PathPlan& plan,
                                         std::int64_t begin, std::int64_t end) const {
  const LaneTable lane_table(table, plan);
  std::int64_t lasting = 0;
  std::array<std::int64_t, kLanes> paths;
  std::array<RetirementOutcome, kLanes> out;
  for (std::int64_t p = begin; p < end; p += kLanes) {
    const size_t n = static_cast<size_t>(std::min<std::int64_t>(kLanes, end - p));
    for (size_t l = 0; l < n; ++l) paths[l] = p + static_cast<std::int64_t>(l);
    RunLanes(lane_table, plan, std::span(paths).first(n), std::span(out).first(n));
    for (size_t l = 0; l < n; ++l) lasting += out[l].lasts;
  }
  return lasting;
}

}  // namespace kovex::odds
