// A cash-flow schedule run along one path: one balance, growing each year
// by the path's return (after tax, when a bracket is given), with money put
// in or drawn out at the start or the end of chosen years. The withdrawal
// study runs its withdrawals this way; any other plan of yearly flows on a
// balance (an education fund, a survivor's income) can be run as one.
#pragma once

#include <span>
#include <vector>

#include "odds/paths.h"

namespace kovex::odds {

// Money in or out of the balance in the path years `first` to `last`
// (counted from 0, both included).
struct Flow {
  float amount = 0;  // dollars: positive put in, negative drawn
  int first = 0;
  int last = 0;
  bool at_year_end = false;  // else at the start of the year
  // In today's dollars: year t's amount is `amount` raised by the path's
  // inflation of each year before t.
  bool indexed = false;
};

struct Schedule {
  float balance = 0;      // at the start of path year 0
  float tax_bracket = 0;  // percent; the return is taken after it (a loss too)
  // A draw larger than the balance by less than this is paid in full (the
  // balance then 0): what the stored rounding of each year leaves over.
  float slack = 0;
  // Carry the balance in double from year to year rather than as a float
  // after each step: a float holds a balance of $140,000 only to 1/64 of a
  // dollar, so a run that must come out right to the cent carries it so.
  bool exact = false;
  std::vector<Flow> flows;
};

struct ScheduleRun {
  // True when no draw was larger than the balance it was drawn from. The
  // first draw that is marks the year the balance runs out: the run stops
  // there, with the balance 0.
  bool lasts = true;
  int run_out_year = -1;  // the path year of that draw, or -1
  float balance = 0;      // at the end of the last year run
};

// Runs `schedule` along `path` (one MixYear per path year). The balance is
// held as a float after each step, as every stored figure is (unless the
// schedule is `exact`). When
// `year_end` is not empty it receives the balance at the end of each path
// year (0 from the run-out year on). When `unpaid` is not empty it
// receives, for each path year, the part of that year's draws the balance
// could not pay: the rest of the draw it runs out at, then every later draw
// whole (money put in after the run-out is not counted).
ScheduleRun RunSchedule(const Schedule& schedule, std::span<const MixYear> path, std::span<float> year_end = {},
                        std::span<float> unpaid = {});

}  // namespace kovex::odds
