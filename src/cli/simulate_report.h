// What `kovex simulate` prints: the table for an 80-column screen, the CSV
// file and the JSON document, for the withdrawal study and for the
// household's run.
#pragma once

#include <string>

#include "cli/wrapped_text.h"
#include "odds/retirement_odds.h"
#include "odds/withdrawal_study.h"

namespace kovex::cli {

// The run as the reports describe it besides its results.
struct StudyReport {
  const odds::StudyRequest& request;
  const odds::StudyResult& result;
  int first_year = 0, last_year = 0;  // of the returns table
  std::string source;                 // of the returns table
};

// The share that survives and the worst start year; lines of at most 80
// columns, the source of the returns last.
std::string StudyTable(const StudyReport& r);
// A row per start year: whether it survives at the rate asked, what is left
// or the year it runs out, and its highest surviving rate. CR LF line ends.
std::string StudyCsv(const StudyReport& r);
// Every figure named.
std::string StudyJson(const StudyReport& r);

// Where the household's mix came from.
enum class MixSource { kTyped, kBalanceSheet, kNoBalanceSheet };

struct MixChoice {
  odds::Mix mix{60, 40, 0};
  MixSource source = MixSource::kNoBalanceSheet;
};

// The household's run as the reports describe it.
struct OddsReport {
  const odds::HouseholdOdds& odds;
  const odds::OddsRequest& request;
  MixSource mix_source;
  int first_year = 0, last_year = 0;  // of the returns table
  std::string source;                 // of the returns table
};

// The odds of each scenario by each method beside the projection's verdict,
// the run-out ages, the savings by age of the plan as it stands, the worst
// historical start years and what it takes; lines of at most 80 columns,
// the source of the returns last.
std::string OddsTable(const OddsReport& r);
// One row per figure: section, scenario, method, age, percentile, value;
// the last row names the returns' source. CR LF line ends.
std::string OddsCsv(const OddsReport& r);
// Every figure named.
std::string OddsJson(const OddsReport& r);

// "Monte Carlo" or "Historical" and the like, and the texts of a
// requirement ("$12,345", "not reachable", "cannot be funded").
std::string RequirementText(const odds::Requirement& q);

// A percent to two decimals, "3.67%"; any double gives a finite text.
std::string PercentText(double v);

// A share in percent to one decimal, without a decimal of 0: "4.4%", "90%".
std::string ShareText(double v);

}  // namespace kovex::cli
