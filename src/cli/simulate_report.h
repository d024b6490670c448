// What `kovex simulate` prints: the table for an 80-column screen, the CSV
// file and the JSON document, for the withdrawal study and for the
// household's run.
#pragma once

#include <string>

#include "cli/wrapped_text.h"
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

// A percent to two decimals, "3.67%"; any double gives a finite text.
std::string PercentText(double v);

}  // namespace kovex::cli
