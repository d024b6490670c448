// The withdrawal study over every historical start year.
#include "odds/withdrawal_study.h"

#include "common/real_math.h"
#include "odds/schedule.h"

namespace kovex::odds {

namespace {

Schedule Withdrawals(double rate, const StudyRequest& r) {
  Schedule s;
  s.balance = kStudyCapital;
  s.flows.push_back({.amount = -StoreReal(D(kStudyCapital) * rate / 100),
                     .first = 0,
                     .last = r.years - 1,
                     .at_year_end = r.at_year_end,
                     .indexed = true});
  return s;
}

// Survival falls as the rate rises, so the highest surviving rate is found
// by halving the interval between one that survives (0) and one that does
// not (the first draw alone takes more than the capital can have become).
double HighestRate(std::span<const MixYear> path, const StudyRequest& r) {
  double low = 0;
  double high = 100;
  for (const MixYear& y : path) high *= 1 + (y.growth > 0 ? D(y.growth) / 100 : 0);
  high += 1;
  while (high - low > 1e-7) {
    const double mid = (low + high) / 2;
    (RunSchedule(Withdrawals(mid, r), path).lasts ? low : high) = mid;
  }
  return low;
}

}  // namespace

StudyResult RunWithdrawalStudy(const ReturnsTable& table, const StudyRequest& request) {
  StudyResult result;
  const std::vector<MixYear> mix = MixYears(table, request.mix, 0);
  PathPlan plan{.method = Method::kHistorical, .length = request.years,
                .table_size = static_cast<int>(table.years.size())};
  const std::int64_t count = request.years > 0 ? PathCount(plan) : 0;
  std::vector<int> years(request.years > 0 ? request.years : 0);
  std::vector<MixYear> path(years.size());
  for (std::int64_t p = 0; p < count; ++p) {
    DrawPath(plan, p, years);
    for (size_t k = 0; k < years.size(); ++k) path[k] = mix[years[k]];
    const ScheduleRun run = RunSchedule(Withdrawals(request.rate, request), path);
    StudyYear y;
    y.start_year = table.years[years[0]].year;
    y.survives = run.lasts;
    y.balance = run.balance;
    y.run_out_year = run.lasts ? 0 : y.start_year + run.run_out_year;
    y.highest_rate = HighestRate(path, request);
    result.survived += y.survives;
    if (!result.worst || y.highest_rate < result.worst->highest_rate) result.worst = y;
    result.years.push_back(y);
  }
  return result;
}

}  // namespace kovex::odds
