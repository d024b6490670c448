// The plan's results side by side as text: the table for an 80-column
// screen, CSV and JSON, for `kovex whatif` (the plan as saved, then each
// case with its difference from the saved plan) and `kovex compare` (a
// column per data folder).
#pragma once

#include <string>
#include <vector>

#include "plan/plan_results.h"

namespace kovex {

struct WhatIfCase {
  std::string name;
  std::vector<std::string> changes;  // as typed
  PlanResults results;
};

struct WhatIfReport {
  std::string source;  // the data folder, or the sample household
  PlanResults saved;
  std::vector<WhatIfCase> cases;
};

struct ComparedFolder {
  std::string name;  // the heading of its column
  std::string path;
  PlanResults results;
};

// A result as every output shows it: its figure in its unit ("$42,549",
// "6.00%", "87"), or the text that stands for one.
std::string ResultText(const ResultRow& row, const PlanFigure& f);

// A result less the saved one; no figure when either has none.
PlanFigure Difference(const PlanFigure& saved, const PlanFigure& whatif);

// Lines end in "\n"; none is wider than 80 columns, as long as every
// figure fits its column (a figure past a hundred trillion dollars widens
// its line). The columns that do not fit side by side follow in blocks of
// their own, each with the labels again.
std::string WhatIfTable(const WhatIfReport& r);
std::string CompareTable(const std::vector<ComparedFolder>& folders);

// A header line, then a line per result: key, label, then the figures
// (numbers as the plan holds them, or the text that stands for one); CR LF
// line ends.
std::string WhatIfCsv(const WhatIfReport& r);
std::string CompareCsv(const std::vector<ComparedFolder>& folders);

// {"saved": {...}, "cases": [{"name", "changes", "whatif": {...},
// "difference": {...}}], "notes": [...]}: every object of results holds
// every key, a number, the text that stands for one, or null for a
// difference without figures.
std::string WhatIfJson(const WhatIfReport& r);
// {"folders": [{"name", "path", "results": {...}, "notes": [...]}]}.
std::string CompareJson(const std::vector<ComparedFolder>& folders);

}  // namespace kovex
