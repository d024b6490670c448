// The year-by-year retirement projection: will the savings last? From the
// retirement figures it grows the three savings balances year by year to the
// retirement age, exactly as the retirement funding computation does, and
// then follows them through retirement: each year the income needed rises
// with inflation, the benefits rise at their own rates, what the benefits do
// not cover is drawn from the savings, and what is left grows at the
// after-tax rate. Three scenarios: as planned, with the computed yearly
// additions saved every year, and with the computed lump sum invested now.
// Pure functions: figures in, rows out; every figure is a finite float.
#pragma once

#include <array>
#include <string>
#include <vector>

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

struct ScenarioProjection {
  Scenario scenario = Scenario::kAsPlanned;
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

struct Projection {
  RetirementFigures fig;  // after the full funding computation
  float retirement_start = 0;  // the age the draws begin: the retirement age, or the current age if later
  float need_at_retirement = 0;  // monthly, in future dollars
  std::array<ScenarioProjection, 3> scenarios;
};

// The savings are followed at most this many years before and after the
// retirement age, so that ages no household has still give a short table.
inline constexpr int kMostProjectedYears = 200;

// The projection of the retirement figures as they were loaded (inputs and
// shared balances; the funding computation runs here).
Projection Project(const RetirementFigures& inputs);

// The sample case of demonstration mode, as inputs for Project.
RetirementFigures DemonstrationFigures();

// Display names, also the scenario column of the CSV and the chart legend.
const char* ScenarioName(Scenario s);

// An age as the planner prints a plain number, without blanks: "65", "64.5".
std::string AgeText(float age);

// "Savings run out at age 74" or "Savings last beyond age 100".
std::string Verdict(const ScenarioProjection& p);

}  // namespace kovex
