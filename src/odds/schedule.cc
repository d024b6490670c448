// Running a cash-flow schedule along a path.
#include "odds/schedule.h"

#include <algorithm>

#include "common/real_math.h"

namespace kovex::odds {

namespace {

double Keep(const Schedule& s, double v) { return s.exact ? v : D(StoreReal(v)); }

float AmountIn(const Flow& f, double prices) { return f.indexed ? StoreReal(D(f.amount) * prices) : f.amount; }

bool InYear(const Flow& f, int year, bool at_end) { return f.at_year_end == at_end && year >= f.first && year <= f.last; }

// The year's flows at one time of the year added together; false when a
// draw is larger than the balance (by the slack or more), with what it
// leaves unpaid added to `short_by`.
bool ApplyFlows(const Schedule& s, int year, bool at_end, double prices, double& balance, float& short_by) {
  for (const Flow& f : s.flows) {
    if (!InYear(f, year, at_end)) continue;
    const float amount = AmountIn(f, prices);
    if (amount < 0 && -amount > balance) {
      if (D(-amount) - balance >= D(s.slack)) {
        short_by = StoreReal(D(short_by) + D(-amount) - balance);
        balance = 0;
        return false;
      }
      balance = 0;
      continue;
    }
    balance = Keep(s, balance + D(amount));
  }
  return true;
}

// After the run-out at path year `from` (at its start or end): every later
// draw is unpaid.
void CountUnpaid(const Schedule& s, std::span<const MixYear> path, int from, bool from_end, double prices,
                 std::span<float> unpaid) {
  for (int t = from; t < static_cast<int>(path.size()) && t < static_cast<int>(unpaid.size()); ++t) {
    for (int half = 0; half < 2; ++half) {
      const bool at_end = half == 1;
      if (t == from && at_end == from_end) continue;  // the run-out's own time: counted already
      if (t == from && !at_end && from_end) continue;
      for (const Flow& f : s.flows) {
        if (!InYear(f, t, at_end)) continue;
        const float amount = AmountIn(f, prices);
        if (amount < 0) unpaid[t] = StoreReal(D(unpaid[t]) - D(amount));
      }
    }
    prices *= 1 + D(path[t].inflation) / 100;
  }
}

}  // namespace

ScheduleRun RunSchedule(const Schedule& schedule, std::span<const MixYear> path, std::span<float> year_end,
                        std::span<float> unpaid) {
  ScheduleRun run;
  std::fill(year_end.begin(), year_end.end(), 0.0f);
  std::fill(unpaid.begin(), unpaid.end(), 0.0f);
  double balance = schedule.balance;
  double prices = 1;  // the path's price level against year 0
  const double kept = 1 - D(schedule.tax_bracket) / 100;
  for (int t = 0; t < static_cast<int>(path.size()); ++t) {
    for (int half = 0; half < 2; ++half) {
      const bool at_end = half == 1;
      if (at_end) balance = Keep(schedule, balance * (1 + D(path[t].growth) * kept / 100));
      float short_by = 0;
      if (!ApplyFlows(schedule, t, at_end, prices, balance, short_by)) {
        run.lasts = false;
        run.run_out_year = t;
        run.balance = 0;
        if (!unpaid.empty()) {
          if (t < static_cast<int>(unpaid.size())) unpaid[t] = short_by;
          CountUnpaid(schedule, path, t, at_end, prices, unpaid);
        }
        return run;
      }
    }
    prices *= 1 + D(path[t].inflation) / 100;
    if (t < static_cast<int>(year_end.size())) year_end[t] = StoreReal(balance);
  }
  run.balance = StoreReal(balance);
  return run;
}

}  // namespace kovex::odds
