// `kovex simulate --household`: retirement and the household's other plans
// (each student's college fund, the survivors' capital, the disability
// capital) on the same sequences of years, one block each, as a table for
// an 80-column screen, CSV, JSON and an SVG of one panel each. A module
// without its file is "not yet planned"; the source of the returns stands
// under every block.
#pragma once

#include <string>

#include "cli/simulate_report.h"
#include "odds/household_odds.h"
#include "plan/plan_files.h"

namespace kovex::cli {

// The plans of modules 5, 7 and 8 that `files` hold, with the rates of the
// shared files and the emergency fund module 8 compares its reserve with.
odds::HouseholdPlans HouseholdPlansOf(const PlanFiles& files);

struct HouseholdReport {
  const OddsReport* retirement = nullptr;  // none: not yet planned
  const odds::PlansOdds& plans;
  const odds::OddsRequest& request;
  Rates rates;  // the modules' Y, F, T and r
  int first_year = 0, last_year = 0;  // of the returns table
  std::string source;                 // of the returns table
};

std::string HouseholdTable(const HouseholdReport& r);
// One row per figure: block, plan, method, figure, value; each block's last
// row names the returns' source. CR LF line ends.
std::string HouseholdCsv(const HouseholdReport& r);
// Every figure named, a member per block.
std::string HouseholdJson(const HouseholdReport& r);
// One panel per block: the share of paths on which each plan holds, by
// method, against the target.
std::string HouseholdChart(const HouseholdReport& r);

// "not yet planned", as the recap says it.
inline constexpr const char* kNotYetPlannedText = "not yet planned";

}  // namespace kovex::cli
