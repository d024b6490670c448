// The year-by-year retirement projection: will the savings last? From the
// retirement figures it grows the three savings balances year by year to the
// retirement age, exactly as the retirement funding computation does, and
// then follows them through retirement: each year the income needed rises
// with inflation, the benefits rise at their own rates, what the benefits do
// not cover is drawn from the savings, and what is left grows at the
// after-tax rate. Three scenarios: as planned, with the computed yearly
// additions saved every year, and with the computed lump sum invested now;
// and the yearly additions that make the savings last to a horizon age.
//
// Retirement planning sizes its capital otherwise: its earnings alone pay
// the first year's shortfall, for ever, with no inflation after retirement.
// So its additions may run out here, where the need keeps rising and the
// savings are drawn down.
//
// Pure functions: figures in, rows out; every figure is a finite float. The
// year rules (SavingBalance, DrawYear, FollowRetirement, LastsTo) are the
// ones any path of changing yearly rates follows too.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/real_math.h"
#include "deskc/retirement_calc.h"

namespace kovex {

// One year of saving: the balances at that age.
struct SavingYear {
  float age = 0;
  float cash = 0;     // cash and investments reserved for retirement
  float ira = 0;      // IRA/Keogh and annuities
  float pension = 0;
  float total = 0;
};

// One year of retirement, from the birthday of `age` to the next.
struct RetiredYear {
  float age = 0;
  float need = 0;      // income needed that year
  float benefits = 0;  // social security and other benefits that year
  float drawn = 0;     // taken from the savings
  float unpaid = 0;    // the part of the need that the savings could not pay
  float savings = 0;   // savings at the end of the year
};

enum class Scenario { kAsPlanned, kYearlyAdditions, kLumpSum };

// Whether a scenario's remedy can be offered. Retirement planning finds no
// capital for a shortfall at an after-tax rate of 0 or below and offers
// neither yearly additions nor a lump sum; and someone already retired (the
// draws begin now) has no saving years left for yearly additions.
enum class Remedy { kOffered, kCannotBeFunded, kNoSavingYears };

struct ScenarioProjection {
  Scenario scenario = Scenario::kAsPlanned;
  Remedy remedy = Remedy::kOffered;  // when not offered, no rows follow
  // The yearly additions or the lump sum added to the plan (0 as planned).
  float added = 0;
  std::vector<SavingYear> saving;  // from the current age to the retirement age
  std::vector<RetiredYear> retired;
  float savings_at_retirement = 0;  // the three balances plus the sale of assets
  // True when a year's draw could not be paid in full: that year is the last
  // row, and its age is the run-out age.
  bool runs_out = false;
  // The run-out age, or the age the savings last beyond.
  float last_age = 0;
};

// The terms of retirement that every year of it follows: the first age of
// retirement, the monthly need and benefits at that age, and the rates at
// which they rise and at which what is left of the savings grows.
struct RetirementTerms {
  float start = 0;
  float need = 0;  // monthly, future dollars
  float social_security = 0, other_benefit = 0;  // monthly, at that age
  float inflation = 0, social_security_rate = 0, other_benefit_rate = 0;
  float growth_rate = 0;  // after tax
};

// The yearly additions that make the savings of the plan last to the
// horizon age: the least whole number of dollars a year, added to the
// yearly contribution to cash and investments, with which no year of
// retirement that begins before the horizon runs out.
struct HorizonAdditions {
  float to_age = 0;
  Remedy remedy = Remedy::kOffered;
  bool reachable = true;  // false: even kMostHorizonAdditions a year fall short
  float additions = 0;    // 0 when the plan lasts as it is
};

// The default horizon, and the most yearly additions the search tries.
inline constexpr float kDefaultHorizon = 95;
inline constexpr double kMostHorizonAdditions = 1e9;

struct Projection {
  RetirementFigures fig;  // after the full funding computation
  float retirement_start = 0;  // the age the draws begin: the retirement age, or the current age if later
  float need_at_retirement = 0;  // monthly, in future dollars
  RetirementTerms terms;
  std::array<ScenarioProjection, 3> scenarios;
  HorizonAdditions to_horizon;
};

// The savings are followed at most this many years before and after the
// retirement age, so that ages no household has still give a short table.
inline constexpr int kMostProjectedYears = 200;

// The projection of the retirement figures as they were loaded (inputs and
// shared balances; the funding computation runs here), its rows to age 100
// (or the retirement age, if later) and the additions that last to `to_age`.
Projection Project(const RetirementFigures& inputs, float to_age = kDefaultHorizon);

// The parts of the projection that a path of changing yearly rates follows
// as well; at the projection's own rates every year they give its rows.

// A savings balance on its way to retirement, as the funding computation
// grows it: the balance held now grown by each year's factor, and the yearly
// amount accumulated apart, one at the start and one at the end of each
// whole year (so that at the current age it holds the first amount already).
// A year's rate as SavingBalance compounds it: the balance held now grows
// by `growth` (Growth(rate, 1)), the yearly amounts by `accumulation`
// (AccumulationFactor(rate)). Worked out once for a rate that many paths
// share.
struct YearFactors {
  double growth = 1;
  float accumulation = 1;
};
YearFactors FactorsOf(float rate);

class SavingBalance {
 public:
  SavingBalance(float now, float yearly) : now_(now), yearly_(yearly), accumulated_(yearly) {}
  // One whole year at `rate` percent.
  void WholeYear(float rate) { WholeYear(FactorsOf(rate)); }
  void WholeYear(const YearFactors& year) {
    growth_ = std::min(growth_ * year.growth, DBL_MAX);
    if (yearly_ != 0) accumulated_ = AccumulateYear(accumulated_, year.accumulation, yearly_);
  }
  // The part of a year before a fractional retirement age: only the balance
  // held now grows over it (yearly amounts count whole years).
  void PartOfYear(float rate, float part);
  float Value() const { return StoreReal(growth_ * D(now_) + D(accumulated_)); }

 private:
  float now_, yearly_;
  double growth_ = 1;
  float accumulated_;
};

// One year of retirement from the birthday of `age`: what the benefits do
// not cover is drawn from the savings and what is left grows by the factor
// `growth` (1.065 for 6.5%). A draw the savings cannot pay in full takes all
// they hold and leaves the rest unpaid: the savings run out that year.
// Inline, with SavingBalance's steps: the odds engine runs them for every
// year of millions of paths.
inline RetiredYear DrawYear(float age, float savings, float need, float benefits, double growth) {
  RetiredYear y;
  y.age = age;
  y.need = need;
  y.benefits = benefits;
  float want = StoreReal(D(need) - D(benefits));
  if (!(want > 0)) want = 0;
  if (want > savings) {
    y.drawn = savings;
    y.unpaid = StoreReal(D(want) - D(savings));
    y.savings = 0;
    return y;
  }
  y.drawn = want;
  y.savings = StoreReal((D(savings) - D(want)) * growth);
  return y;
}

// The need and the benefits of year j of retirement (j from 0), yearly.
float YearlyNeed(const RetirementTerms& t, int j);
float YearlyBenefits(const RetirementTerms& t, int j);

// The years of retirement from t.start with `savings` at its start, up to the
// last whole year of age at or below `last_age` (or the run-out year, or
// kMostProjectedYears years): sets p.retired, p.runs_out and p.last_age.
void FollowRetirement(const RetirementTerms& t, float savings, float last_age, ScenarioProjection& p);

// Whether the savings pay every year of retirement that begins before `age`.
bool LastsTo(const ScenarioProjection& p, float age);

// The plan of a scenario: the inputs (as loaded) with `added` added to the
// yearly contribution or to the cash reserved now, after the funding
// computation; and the savings it holds at the retirement age, the sale of
// assets included.
RetirementFigures ScenarioPlan(const RetirementFigures& in, Scenario s, float added);
float SavingsAtRetirement(const RetirementFigures& plan);

// The remedy of a scenario for figures after the funding computation.
Remedy RemedyOf(const RetirementFigures& fig, Scenario s);

// The sample case of demonstration mode, as inputs for Project.
RetirementFigures DemonstrationFigures();

// Display names, also the scenario column of the CSV and the chart legend.
const char* ScenarioName(Scenario s);

// An age as the planner prints a plain number, without blanks: "65", "64.5".
std::string AgeText(float age);

// "Savings run out at age 74" or "Savings last beyond age 100"; for a
// remedy not offered, "cannot be funded at this after-tax rate" or "no
// saving years left".
std::string Verdict(const ScenarioProjection& p);

}  // namespace kovex
