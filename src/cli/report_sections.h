// What the household report says: its cover and sections, worked out from
// the plan's results (src/plan), the rates of the shared files, the key
// figures of the history's snapshots and the odds. Pure: figures in, a
// document out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/report_document.h"
#include "common/missing_assumptions.h"
#include "history/history_db.h"
#include "history/key_figures.h"
#include "plan/plan_results.h"

namespace kovex::report {

struct ReportInputs {
  PlanResults results;
  EconomicRates rates;
  KeyFigures figures;  // the yearly income and expenses
  // The snapshots of the history, oldest first; nullopt when there is no
  // history, with `history_note` saying why.
  std::optional<std::vector<history::Snapshot>> history;
  std::string history_note;
  std::string odds_source;  // the returns table's source and vintage; empty: no odds
  std::string odds_note;    // why there are no odds, when there are none
  std::optional<chart::Chart> history_chart;  // the history's chart, when there are snapshots
  std::optional<chart::Chart> fan_chart;  // the odds' fan chart, when the odds were worked out
  std::string household;
  std::string date;
  std::string paper_note;
  bool sample = false;
};

Document BuildReport(const ReportInputs& in);

// The actions of the summary page, in plain words, as the recap gives
// them; empty when no module gives one.
std::vector<std::string> Actions(const PlanResults& r);

}  // namespace kovex::report
