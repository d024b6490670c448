// The planner's clock: the time printouts and snapshots are dated with.
// SOURCE_DATE_EPOCH (seconds since 1970, as reproducible builds set it)
// fixes it, so that tests and the benchmark reference see the same dates on
// every run; the dates are then given in UTC, else in local time.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace kovex {

struct PlannerTime {
  std::time_t seconds = 0;
  bool fixed = false;  // from SOURCE_DATE_EPOCH
};

PlannerTime PlannerNow();

// "2026-12-21 06:07:18".
std::string DateTimeText(const PlannerTime& t);

// Reads "YYYY-MM-DD" or "YYYY-MM-DD HH:MM[:SS]" given in the clock's zone
// (UTC when it is fixed); nullopt for anything else.
std::optional<std::time_t> ParseDateTime(const std::string& text, bool utc);

}  // namespace kovex
