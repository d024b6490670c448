// Running a cash-flow schedule along a path.
#include "odds/schedule.h"

#include <algorithm>

#include "common/real_math.h"

namespace kovex::odds {

namespace {

// The year's flows at one time of the year added together; false when a
// draw is larger than the balance.
bool ApplyFlows(const Schedule& s, int year, bool at_end, double prices, float& balance) {
  for (const Flow& f : s.flows) {
    if (f.at_year_end != at_end || year < f.first || year > f.last) continue;
    const float amount = f.indexed ? StoreReal(D(f.amount) * prices) : f.amount;
    if (amount < 0 && -amount > balance) return false;
    balance = StoreReal(D(balance) + D(amount));
  }
  return true;
}

}  // namespace

ScheduleRun RunSchedule(const Schedule& schedule, std::span<const MixYear> path, std::span<float> year_end) {
  ScheduleRun run;
  std::fill(year_end.begin(), year_end.end(), 0.0f);
  float balance = schedule.balance;
  double prices = 1;  // the path's price level against year 0
  const double kept = 1 - D(schedule.tax_bracket) / 100;
  for (int t = 0; t < static_cast<int>(path.size()); ++t) {
    if (!ApplyFlows(schedule, t, false, prices, balance)) {
      run.lasts = false;
      run.run_out_year = t;
      run.balance = 0;
      return run;
    }
    balance = StoreReal(D(balance) * (1 + D(path[t].growth) * kept / 100));
    if (!ApplyFlows(schedule, t, true, prices, balance)) {
      run.lasts = false;
      run.run_out_year = t;
      run.balance = 0;
      return run;
    }
    prices *= 1 + D(path[t].inflation) / 100;
    if (t < static_cast<int>(year_end.size())) year_end[t] = balance;
  }
  run.balance = balance;
  return run;
}

}  // namespace kovex::odds
