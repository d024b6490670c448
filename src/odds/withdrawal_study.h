// The withdrawal study: how much of a capital can be drawn each year, raised
// with inflation, over every historical start year? It checks the engine
// against published results: $1,000,000 in a mix rebalanced every year, the
// first withdrawal `rate` percent of it and each later one raised by the
// past year's inflation, drawn at the start (or the end) of each of `years`
// years. A start year survives when no withdrawal is larger than the balance
// it is drawn from.
#pragma once

#include <optional>
#include <vector>

#include "odds/paths.h"

namespace kovex::odds {

inline constexpr float kStudyCapital = 1000000;

struct StudyRequest {
  Mix mix;
  float rate = 4;  // percent of the capital in the first year
  int years = 30;
  bool at_year_end = false;
};

struct StudyYear {
  int start_year = 0;
  bool survives = false;    // at the requested rate
  float balance = 0;        // left at the end (0 when it ran out)
  int run_out_year = 0;     // the calendar year it ran out, 0 when it survives
  // The highest rate (percent of the first year's capital) that survives
  // from this start year, to within a millionth of a percent.
  double highest_rate = 0;
};

struct StudyResult {
  std::vector<StudyYear> years;  // every start year whose years fit, in order
  int survived = 0;
  // The start year with the lowest highest rate (the earliest of equals);
  // none when no start year fits.
  std::optional<StudyYear> worst;
};

StudyResult RunWithdrawalStudy(const ReturnsTable& table, const StudyRequest& request);

}  // namespace kovex::odds
