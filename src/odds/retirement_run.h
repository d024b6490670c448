// The household's retirement run along one path of yearly rates, by the
// projection's own year rules: from the current age to the retirement age
// the three savings balances grow and take their yearly amounts as the
// funding computation grows them (SavingBalance), and from the retirement
// age each year's need, risen with that path's inflation, less the benefits
// at their own rates, is drawn from the savings, which grow by the year's
// rate after tax (DrawYear). The savings run out in the first year whose
// draw they cannot pay in full; they last to the horizon when no year that
// begins before it runs out.
//
// On a path whose every year holds the projection's own rates (cash and
// investments at the after-tax rate, the IRA and pension at theirs,
// retirement at the after-tax rate, the plan's inflation), the run gives
// the projection's rows.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cli/projection.h"
#include "common/real_math.h"
#include "odds/paths.h"

namespace kovex::odds {

// One year of a path: the rate each balance earns, in percent, and the
// year's inflation, with the factors they compound by worked out once (a
// table year is shared by many paths). Change a year by making it anew.
struct RetirementPathYear {
  RetirementPathYear() : RetirementPathYear(0, 0, 0, 0, 0) {}
  RetirementPathYear(float cash_rate, float ira_rate, float pension_rate, float retired_rate, float inflation_rate)
      : cash(cash_rate), ira(ira_rate), pension(pension_rate), retired(retired_rate), inflation(inflation_rate),
        cash_factors(FactorsOf(cash_rate)), ira_factors(FactorsOf(ira_rate)),
        pension_factors(FactorsOf(pension_rate)), retired_growth(Growth(retired_rate, 1)),
        price_growth(Growth(inflation_rate, 1)) {}

  float cash;     // cash and investments reserved for retirement (after tax)
  float ira;      // IRA/Keogh and annuities, while saving
  float pension;  // pension, while saving
  float retired;  // the savings in retirement (after tax)
  float inflation;
  YearFactors cash_factors, ira_factors, pension_factors;
  double retired_growth;  // Growth(retired, 1)
  double price_growth;    // Growth(inflation, 1)
};

struct RetirementOutcome {
  bool lasts = true;
  float run_out_age = 0;  // the age of the year the savings run out; 0 when they last
};

// A returns table's years as paths run side by side read them: each year's
// factors on one line, and the table followed by its first years again, as
// many as a block's years can run past its last (no more than a path
// holds), so that a block's years follow one another without wrapping
// round. Made once for the many paths run on one table.
class LaneTable {
 public:
  // One line of the machine's cache: read as a pair (the first two) or as
  // two fours.
  struct alignas(64) Year {
    double retired_growth, price_growth, cash_growth, ira_growth;
    double pension_growth, cash_accumulation, ira_accumulation, pension_accumulation;
  };
  LaneTable(std::span<const RetirementPathYear> table, const PathPlan& plan);
  std::span<const RetirementPathYear> table() const { return table_; }
  const Year* years() const { return years_.data(); }
  // Whether it holds the years past the last that the paths of `plan` read.
  bool Fits(const PathPlan& plan) const;

 private:
  std::span<const RetirementPathYear> table_;
  std::vector<Year> years_;
};

class RetirementRun {
 public:
  // `plan`: a scenario's figures after the funding computation (ScenarioPlan);
  // `terms`: the projection's terms of retirement (its start, benefits and
  // their rates); `monthly_income`: the desired monthly income in today's
  // dollars (the plan's, or less a cut); `to_age`: the horizon.
  RetirementRun(const RetirementFigures& plan, const RetirementTerms& terms, float monthly_income, float to_age);

  // The path years a run takes: the saving years (a part of a year counts
  // as one), then the years of retirement that begin before the horizon.
  int PathLength() const { return saving_path_years_ + retired_years_; }
  int SavingPathYears() const { return saving_path_years_; }

  // The ages at which the run knows the savings: each whole year from the
  // current age while saving, the retirement age (with the sale of assets),
  // then the end of each year of retirement (its age plus one).
  const std::vector<float>& Ages() const { return ages_; }

  // Runs `path` (PathLength() years). `savings`, when not empty, receives
  // the savings at each of Ages() (0 after they run out) and `prices` the
  // path's price level there against today; `rows`, when given, receives
  // the saving and retirement rows as the projection shows them.
  RetirementOutcome Run(std::span<const RetirementPathYear> path, std::span<float> savings = {},
                        std::span<double> prices = {}, ScenarioProjection* rows = nullptr) const;
  // The same for the path whose years are `years` of `table` (indexes from
  // 0), without copying them.
  RetirementOutcome Run(std::span<const RetirementPathYear> table, std::span<const int> years,
                        std::span<float> savings = {}, std::span<double> prices = {}) const;
  // The same for path `path` of `plan` (PathLength() years of it), its
  // years drawn only as far as the run goes.
  RetirementOutcome Run(std::span<const RetirementPathYear> table, const PathPlan& plan, std::int64_t path,
                        std::span<float> savings = {}, std::span<double> prices = {}) const;

  // Paths run side by side: up to kLanes paths of a plan in one pass, in
  // step year by year, each with its own draws. Each path's outcome and
  // savings are those Run gives it, bit for bit; the pass only overlaps the
  // paths' arithmetic, which one path's chain of roundings leaves idle.
  static constexpr int kLanes = 8;
  // Runs paths `paths` (up to kLanes path numbers) of `plan`: out[i] is
  // path paths[i]'s outcome, and `savings` and `prices`, when not empty,
  // hold at [i x Ages().size(), (i + 1) x Ages().size()) what Run gives for
  // that path (a span too short for every path's is left as it is).
  // `code`: the vector code that runs them, the machine's best or the one
  // any machine runs (they give the same figures; the tests run both).
  enum class LaneCode { kBest, kAnyMachine };
  void RunLanes(std::span<const RetirementPathYear> table, const PathPlan& plan, std::span<const std::int64_t> paths,
                std::span<RetirementOutcome> out, std::span<float> savings = {}, std::span<double> prices = {},
                LaneCode code = LaneCode::kBest) const;
  // The same on a LaneTable made for `plan` (one for many calls).
  void RunLanes(const LaneTable& table, const PathPlan& plan, std::span<const std::int64_t> paths,
                std::span<RetirementOutcome> out, std::span<float> savings = {}, std::span<double> prices = {},
                LaneCode code = LaneCode::kBest) const;
  // What RunLanes hands its kernel.
  struct LaneRun;
  // How many of paths [begin, end) of `plan` last to the horizon.
  std::int64_t CountLasting(std::span<const RetirementPathYear> table, const PathPlan& plan, std::int64_t begin,
                            std::int64_t end) const;

  // For a path of `table` years: the savings the run reaches at the
  // retirement age (the sale of assets included) and, worked in double
  // without the stored rounding of each year, the least savings there with
  // which every year of retirement before the horizon is paid (HUGE_VAL when
  // none is enough). What it takes is searched from these.
  struct Threshold {
    double savings = 0;
    double needed = 0;
  };
  Threshold AtRetirement(std::span<const RetirementPathYear> table, std::span<const int> years) const;

  // For the same path, worked the same way: about the least cut of the
  // monthly income (today's dollars, up to all of it) with which every year
  // of retirement is paid; 0 when it is paid without one.
  double LeastCut(std::span<const RetirementPathYear> table, std::span<const int> years) const;

 private:
  template <class YearAt, class Record>
  float SaveAlong(YearAt year, size_t length, Record record, bool keep, ScenarioProjection* rows,
                  double& price) const;
  template <class YearAt>
  RetirementOutcome RunAlong(YearAt year, size_t length, std::span<float> savings, std::span<double> prices,
                             ScenarioProjection* rows) const;

  RetirementFigures plan_;
  RetirementTerms terms_;
  float monthly_income_ = 0;
  int whole_years_ = 0;       // whole years of saving
  float part_year_ = 0;       // and the part of a year after them
  int saving_path_years_ = 0;
  int retired_years_ = 0;
  std::vector<float> ages_;
  std::vector<float> benefits_;  // yearly, each year of retirement
};

}  // namespace kovex::odds
