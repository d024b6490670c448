// The odds of the household's retirement plan.
#include "odds/retirement_odds.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cmath>

#include "common/real_math.h"
#include "odds/retirement_run.h"

namespace kovex::odds {

namespace {

// One method's paths of the run's length, and the rates to run them with.
struct Paths {
  PathPlan plan;
  std::int64_t count = 0;
  const std::vector<RetirementPathYear>* rates = nullptr;
  int threads = 0;
  std::int64_t most_kept = 0;
};

// A slice's own buffers.
struct Scratch {
  std::vector<int> years;
  std::vector<float> savings;
  std::vector<double> prices;
  explicit Scratch(int length, size_t ages) : years(length), savings(ages), prices(ages) {}
};

std::int64_t CountLasting(const RetirementRun& run, const Paths& paths) {
  std::atomic<std::int64_t> lasting{0};
  ForEachSlice(paths.count, paths.threads, [&](std::int64_t b, std::int64_t e) {
    lasting += run.CountLasting(*paths.rates, paths.plan, b, e);
  });
  return lasting;
}

MethodOdds Odds(const RetirementRun& run, const Paths& paths) {
  MethodOdds m;
  m.paths = paths.count;
  if (paths.count == 0) return m;
  const size_t ages = run.Ages().size();
  std::vector<float> run_out(paths.count);
  std::vector<float> kept;
  m.savings.assign(ages, {});
  const size_t group = static_cast<size_t>(std::clamp<std::int64_t>(paths.most_kept / paths.count, 1, ages));
  // When the ages take more than one group: the first of Ages() from which
  // each path's savings are +0 (worth +0 at any price), found in the first
  // group's run; a later group's column already holds those, so the path
  // need not run again for it.
  std::vector<std::uint16_t> zero_from;
  if (group < ages) zero_from.assign(paths.count, static_cast<std::uint16_t>(std::min<size_t>(ages, UINT16_MAX)));
  const LaneTable lane_table(*paths.rates, paths.plan);
  for (size_t a0 = 0; a0 < ages; a0 += group) {
    const size_t a1 = std::min(ages, a0 + group);
    kept.assign((a1 - a0) * paths.count, 0);
    ForEachSlice(paths.count, paths.threads, [&](std::int64_t b, std::int64_t e) {
      // The slice's paths run a lane's worth at a time; a later group runs
      // only those whose savings it does not already hold.
      constexpr size_t kLanes = RetirementRun::kLanes;
      std::vector<float> savings(kLanes * ages);
      std::vector<double> prices(kLanes * ages);
      std::array<std::int64_t, kLanes> lane;
      std::array<RetirementOutcome, kLanes> out;
      for (std::int64_t p = b; p < e;) {
        size_t n = 0;
        for (; p < e && n < kLanes; ++p) {
          if (a0 > 0 && !zero_from.empty() && zero_from[p] <= a0) continue;
          lane[n++] = p;
        }
        if (n == 0) continue;
        run.RunLanes(lane_table, paths.plan, std::span(lane).first(n), std::span(out).first(n),
                     std::span(savings).first(n * ages), std::span(prices).first(n * ages));
        for (size_t l = 0; l < n; ++l) {
          const std::int64_t q = lane[l];
          const float* sv = savings.data() + l * ages;
          const double* pv = prices.data() + l * ages;
          if (a0 == 0) run_out[q] = out[l].lasts ? FLT_MAX : out[l].run_out_age;
          if (a0 == 0 && !zero_from.empty()) {
            size_t z = ages;
            while (z > 0 && sv[z - 1] == 0 && !std::signbit(sv[z - 1])) --z;
            if (z < zero_from[q]) zero_from[q] = static_cast<std::uint16_t>(z);
          }
          for (size_t a = a0; a < a1; ++a) kept[(a - a0) * paths.count + q] = StoreReal(D(sv[a]) / pv[a]);
        }
      }
    });
    // Each age's percentiles from its own column, the ages shared among the
    // threads.
    ForEachSlice(static_cast<std::int64_t>(a1 - a0), paths.threads, [&](std::int64_t b, std::int64_t e) {
      for (std::int64_t a = b; a < e; ++a) {
        NearestRanks(std::span(kept).subspan(a * paths.count, paths.count), kSavingsPercentiles, m.savings[a0 + a]);
      }
    });
  }
  m.lasting = std::count(run_out.begin(), run_out.end(), FLT_MAX);
  m.lasting_percent = 100.0 * m.lasting / paths.count;
  for (size_t i = 0; i < kRunOutPercentiles.size(); ++i) {
    const float age = NearestRank(run_out, kRunOutPercentiles[i]);
    m.run_out[i] = age == FLT_MAX ? RunOutAge{true, 0} : RunOutAge{false, age};
  }
  return m;
}

// The projection's savings at each of `ages`, in today's dollars at the
// plan's inflation: its saving rows, its savings at the retirement age, then
// what is left at the end of each year of retirement.
std::vector<float> ProjectionLine(const ScenarioProjection& s, const std::vector<float>& ages, const RetirementFigures& f) {
  std::vector<float> line;
  const size_t saving_rows = s.saving.size() - 1;
  for (size_t i = 0; i < ages.size(); ++i) {
    float v = 0;
    if (i < saving_rows) v = s.saving[i].total;
    else if (i == saving_rows) v = s.savings_at_retirement > 0 ? s.savings_at_retirement : 0.0f;
    else if (i - saving_rows - 1 < s.retired.size()) v = s.retired[i - saving_rows - 1].savings;
    line.push_back(StoreReal(D(v) / Growth(f.inflation, StoreReal(D(ages[i]) - D(f.current_age)))));
  }
  return line;
}

// The least whole dollar amount from 0 to `limit` for which `reaches` holds
// (more never hurts the odds). Near `hint`, when it is given, a few dollars
// either side are tried first; else (or when the answer is not between
// them) the amount is doubled until it holds. Then the span between the
// last that fell short and the first that held is halved down to a dollar,
// so that the answer is exact whatever the hint.
template <class Reaches>
Requirement Least(float limit, Reaches reaches, std::optional<double> hint = std::nullopt) {
  Requirement r;
  r.limit = limit;
  if (reaches(0.0f)) return r;
  double short_of = 0, holds = 1;
  bool held = false;
  if (hint && *hint >= 0 && *hint < limit) {
    const double margin = std::max(8.0, *hint * 1e-4);
    const double low = std::floor(std::max(0.0, *hint - margin));
    const double high = std::min<double>(limit, std::ceil(*hint + margin));
    if (reaches(StoreReal(high))) {
      held = true;
      holds = high;
      if (low > 0 && !reaches(StoreReal(low))) short_of = low;
    } else {
      short_of = high;
      holds = std::min<double>(high * 2, limit);
    }
  }
  while (!held && !reaches(StoreReal(holds))) {
    short_of = holds;
    if (holds >= limit) {
      r.kind = Requirement::Kind::kNotReachable;
      return r;
    }
    holds = std::min<double>(holds * 2, limit);
  }
  while (holds - short_of > 1) {
    const double mid = std::floor((short_of + holds) / 2);
    (reaches(StoreReal(mid)) ? holds : short_of) = mid;
  }
  r.amount = StoreReal(holds);
  return r;
}

// An estimate of the least amount added to scenario `s`'s remedy that
// lasts on `needed` paths: on each path the savings at the retirement age
// grow with the amount in a straight line (two runs give it), so the path
// lasts from about the amount that brings them to what its retirement
// needs; the estimate is the needed-th smallest of those amounts. None when
// too few paths can be made to last.
std::optional<double> Estimate(const RetirementFigures& in, Scenario s, const Projection& pr, const Paths& paths,
                               std::int64_t needed, float to_age) {
  constexpr double kProbe = 1000000;
  const RetirementRun base(ScenarioPlan(in, s, 0), pr.terms, in.desired_income, to_age);
  const RetirementRun probe(ScenarioPlan(in, s, static_cast<float>(kProbe)), pr.terms, in.desired_income, to_age);
  std::vector<double> amount(paths.count);
  ForEachSlice(paths.count, paths.threads, [&](std::int64_t b, std::int64_t e) {
    std::vector<int> years(base.PathLength());
    for (std::int64_t p = b; p < e; ++p) {
      DrawPath(paths.plan, p, years);
      const RetirementRun::Threshold t0 = base.AtRetirement(*paths.rates, years);
      const RetirementRun::Threshold t1 = probe.AtRetirement(*paths.rates, years);
      const double per_dollar = (t1.savings - t0.savings) / kProbe;
      amount[p] = t0.needed <= t0.savings ? 0
                  : per_dollar > 0        ? (t0.needed - t0.savings) / per_dollar
                                          : HUGE_VAL;
    }
  });
  if (needed < 1 || needed > paths.count) return std::nullopt;
  std::nth_element(amount.begin(), amount.begin() + (needed - 1), amount.end());
  const double guess = amount[needed - 1];
  if (!std::isfinite(guess)) return std::nullopt;
  return guess;
}

// An estimate of the least cut of the monthly income that lasts on
// `needed` paths: the needed-th smallest of each path's own least cut.
std::optional<double> EstimateCut(const RetirementRun& run, const Paths& paths, std::int64_t needed) {
  if (needed < 1 || needed > paths.count) return std::nullopt;
  std::vector<double> cut(paths.count);
  ForEachSlice(paths.count, paths.threads, [&](std::int64_t b, std::int64_t e) {
    std::vector<int> years(run.PathLength());
    for (std::int64_t p = b; p < e; ++p) {
      DrawPath(paths.plan, p, years);
      cut[p] = run.LeastCut(*paths.rates, years);
    }
  });
  std::nth_element(cut.begin(), cut.begin() + (needed - 1), cut.end());
  return cut[needed - 1];
}

Requirement Refused(Remedy remedy) {
  Requirement r;
  r.kind = remedy == Remedy::kNoSavingYears ? Requirement::Kind::kNoSavingYears : Requirement::Kind::kCannotBeFunded;
  return r;
}

MethodRequirements Takes(const RetirementFigures& in, const Projection& pr, const Paths& paths, const OddsRequest& q) {
  MethodRequirements t;
  // The share that lasts reaches the target when at least target% of the
  // paths last: counted in whole paths, so that no rounding decides it.
  const std::int64_t needed = PathsNeeded(q.target, paths.count);
  auto reaches = [&](const RetirementFigures& plan, float income) {
    return paths.count > 0 && CountLasting(RetirementRun(plan, pr.terms, income, q.to_age), paths) >= needed;
  };
  const Remedy additions = RemedyOf(pr.fig, Scenario::kYearlyAdditions);
  t.yearly_additions =
      additions != Remedy::kOffered
          ? Refused(additions)
          : Least(
                kMostYearlyAdditions,
                [&](float x) { return reaches(ScenarioPlan(in, Scenario::kYearlyAdditions, x), in.desired_income); },
                Estimate(in, Scenario::kYearlyAdditions, pr, paths, needed, q.to_age));
  const Remedy lump = RemedyOf(pr.fig, Scenario::kLumpSum);
  t.lump_sum = lump != Remedy::kOffered
                   ? Refused(lump)
                   : Least(
                         kMostLumpSum,
                         [&](float x) { return reaches(ScenarioPlan(in, Scenario::kLumpSum, x), in.desired_income); },
                         Estimate(in, Scenario::kLumpSum, pr, paths, needed, q.to_age));
  const RetirementFigures plan = ScenarioPlan(in, Scenario::kAsPlanned, 0);
  const float income = in.desired_income > 0 ? in.desired_income : 0.0f;
  t.income_cut = Least(
      std::floor(income), [&](float x) { return reaches(plan, StoreReal(D(income) - D(x))); },
      EstimateCut(RetirementRun(plan, pr.terms, income, q.to_age), paths, needed));
  // With all of the income cut nothing is drawn, so it always lasts: a cut
  // of the whole figure (its cents too) is the answer when a whole-dollar
  // cut below it is not.
  if (t.income_cut.kind == Requirement::Kind::kNotReachable) t.income_cut = {Requirement::Kind::kAmount, income, income};
  return t;
}

// Geometric yearly average of the factors, as a percent.
double AveragePercent(double product, int years) { return years > 0 ? (std::pow(product, 1.0 / years) - 1) * 100 : 0; }

std::vector<WorstStart> Worst(const RetirementRun& run, const Paths& paths, const ReturnsTable& table,
                              const std::vector<MixYear>& mix) {
  std::vector<WorstStart> all;
  Scratch s(run.PathLength(), run.Ages().size());
  for (std::int64_t p = 0; p < paths.count; ++p) {
    DrawPath(paths.plan, p, s.years);
    const RetirementOutcome o = run.Run(*paths.rates, s.years, s.savings, s.prices);
    WorstStart w;
    w.start_year = table.years[s.years[0]].year;
    w.run_out = {o.lasts, o.run_out_age};
    w.savings_at_horizon = o.lasts ? StoreReal(D(s.savings.back()) / s.prices.back()) : 0.0f;
    const int n = std::min(10, run.PathLength());
    double real = 1, prices = 1;
    for (int k = 0; k < n; ++k) {
      const MixYear& y = mix[s.years[k]];
      real *= (1 + D(y.growth) / 100) / (1 + D(y.inflation) / 100);
      prices *= 1 + D(y.inflation) / 100;
    }
    w.first_year = w.start_year;
    w.last_year = w.start_year + n - 1;
    w.real_return = AveragePercent(real, n);
    w.inflation = AveragePercent(prices, n);
    all.push_back(w);
  }
  // Those that run out first, earliest first; then the least left at the
  // horizon; equals in the order of their start years.
  std::stable_sort(all.begin(), all.end(), [](const WorstStart& a, const WorstStart& b) {
    if (a.run_out.lasts != b.run_out.lasts) return !a.run_out.lasts;
    if (!a.run_out.lasts) return a.run_out.age < b.run_out.age;
    return a.savings_at_horizon < b.savings_at_horizon;
  });
  if (all.size() > 5) all.resize(5);
  return all;
}

}  // namespace

std::vector<RetirementPathYear> YearRates(const ReturnsTable& table, const OddsRequest& q, float tax_bracket) {
  std::vector<RetirementPathYear> rates;
  for (const MixYear& y : MixYears(table, q.mix, q.fee)) {
    const float after_tax = AfterTaxRate(tax_bracket, y.growth);
    rates.push_back({after_tax, y.growth, y.growth, after_tax, y.inflation});
  }
  return rates;
}

MethodOdds PathOdds(const RetirementRun& run, const PathPlan& plan, const std::vector<RetirementPathYear>& rates,
                    int threads, std::int64_t most_kept_savings) {
  return Odds(run, Paths{plan, PathCount(plan), &rates, threads, most_kept_savings});
}

Requirement LeastAmount(float limit, const std::function<bool(float)>& reaches, std::optional<double> hint) {
  return Least(limit, reaches, hint);
}

std::int64_t PathsNeeded(float target, std::int64_t count) {
  return static_cast<std::int64_t>(std::ceil(D(target) / 100 * count - 1e-9));
}

namespace {

// A float's bits as an unsigned number that orders as the floats do, both
// zeros as +0.
std::uint32_t OrderKey(float v) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
  const std::uint32_t key = bits ^ (static_cast<std::uint32_t>(static_cast<std::int32_t>(bits) >> 31) | 0x80000000u);
  return key + (key == 0x7fffffffu);  // -0 is +0
}

float FromOrderKey(std::uint32_t key) {
  return std::bit_cast<float>(key & 0x80000000u ? key & 0x7fffffffu : ~key);
}

}  // namespace

void NearestRanks(std::span<const float> values, std::span<const int> percents, std::span<float> out) {
  const std::int64_t n = static_cast<std::int64_t>(values.size());
  const size_t m = std::min(percents.size(), out.size());
  if (n == 0) {
    std::fill(out.begin(), out.begin() + m, 0.0f);
    return;
  }
  if (n > INT32_MAX) {
    for (size_t k = 0; k < m; ++k) {
      std::vector<float> copy(values.begin(), values.end());
      out[k] = NearestRank(copy, percents[k]);
      if (out[k] == 0) out[k] = 0;
    }
    return;
  }
  // The top 13 bits of each key: a count of each (four counts, taken in
  // turn, so that a run of like values does not wait on one count), and
  // the zeros apart (the savings of every path that has run out).
  constexpr int kShift = 19;
  constexpr size_t kBuckets = size_t{1} << (32 - kShift);
  constexpr std::uint32_t kZero = 0x80000000u;  // the key of 0, the least of its bucket
  std::vector<std::int32_t> counts(4 * kBuckets, 0);
  std::int64_t zeros = 0;
  std::int64_t i = 0;
  for (; i + 4 <= n; i += 4) {
    for (int c = 0; c < 4; ++c) {
      const std::uint32_t key = OrderKey(values[i + c]);
      ++counts[c * kBuckets + (key >> kShift)];
      zeros += key == kZero;
    }
  }
  for (; i < n; ++i) {
    const std::uint32_t key = OrderKey(values[i]);
    ++counts[key >> kShift];
    zeros += key == kZero;
  }
  std::vector<std::int64_t> count(kBuckets + 1, 0);
  for (size_t b = 0; b < kBuckets; ++b)
    count[b] = counts[b] + counts[kBuckets + b] + counts[2 * kBuckets + b] + counts[3 * kBuckets + b];
  // The bucket each rank falls in and the values below it; in the zeros'
  // bucket, past the zeros.
  std::vector<std::int64_t> rank(m), bucket(m), below(m);
  std::vector<size_t> order(m);
  for (size_t k = 0; k < m; ++k) {
    rank[k] = std::clamp<std::int64_t>((std::int64_t{percents[k]} * n + 99) / 100, 1, n);
    order[k] = k;
  }
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return rank[x] < rank[y]; });
  std::vector<std::int32_t> target(kBuckets, -1);
  std::vector<std::int64_t> bucket_of;
  {
    std::int64_t seen = 0;
    size_t b = 0;
    for (size_t k : order) {
      while (seen + count[b] < rank[k]) seen += count[b++];
      bucket[k] = static_cast<std::int64_t>(b);
      below[k] = seen;
      if (b == (kZero >> kShift)) {
        if (rank[k] - seen <= zeros) {
          out[k] = 0;
          bucket[k] = -1;
          continue;
        }
        below[k] += zeros;
      }
      if (target[b] < 0) {
        target[b] = static_cast<std::int32_t>(bucket_of.size());
        bucket_of.push_back(static_cast<std::int64_t>(b));
      }
    }
  }
  if (bucket_of.empty()) return;
  // The keys of those buckets, each bucket's together (its zeros left out),
  // to select among.
  std::vector<std::int64_t> start(bucket_of.size() + 1, 0);
  for (size_t t = 0; t < bucket_of.size(); ++t) {
    const std::int64_t b = bucket_of[t];
    start[t + 1] = start[t] + count[b] - (b == (kZero >> kShift) ? zeros : 0);
  }
  std::vector<std::uint32_t> keys(start.back());
  std::vector<std::int64_t> next(start.begin(), start.end() - 1);
  for (float v : values) {
    const std::uint32_t key = OrderKey(v);
    const std::int32_t t = target[key >> kShift];
    if (t >= 0 && key != kZero) keys[next[t]++] = key;
  }
  for (size_t k = 0; k < m; ++k) {
    if (bucket[k] < 0) continue;
    const std::int32_t t = target[bucket[k]];
    std::uint32_t* first = keys.data() + start[t];
    std::uint32_t* nth = first + (rank[k] - below[k] - 1);
    std::nth_element(first, nth, keys.data() + start[t + 1]);
    out[k] = FromOrderKey(*nth);
  }
}

float NearestRank(std::vector<float>& values, int p) {
  if (values.empty()) return 0;
  const std::int64_t n = static_cast<std::int64_t>(values.size());
  std::int64_t rank = (static_cast<std::int64_t>(p) * n + 99) / 100;  // ceil(p n / 100)
  rank = std::clamp<std::int64_t>(rank, 1, n);
  std::nth_element(values.begin(), values.begin() + (rank - 1), values.end());
  return values[rank - 1];
}

HouseholdOdds RunHouseholdOdds(const RetirementFigures& loaded, const ReturnsTable& table, const OddsRequest& q) {
  HouseholdOdds h;
  h.projection = Project(loaded, q.to_age);
  const Projection& pr = h.projection;
  // The figures as the projection holds them (finite, after the funding
  // computation, which starts afresh from its inputs every time it runs).
  const RetirementFigures& fig = pr.fig;
  const RetirementFigures& in = fig;
  const std::vector<RetirementPathYear> rates = YearRates(table, q, fig.tax_bracket);
  const int table_size = static_cast<int>(table.years.size());

  const RetirementFigures planned = ScenarioPlan(in, Scenario::kAsPlanned, 0);
  const RetirementRun planned_run(planned, pr.terms, in.desired_income, q.to_age);
  h.ages = planned_run.Ages();
  h.path_years = planned_run.PathLength();

  Paths historical{{.method = Method::kHistorical, .length = h.path_years, .table_size = table_size}, 0, &rates,
                   q.threads, q.most_kept_savings};
  historical.count = q.historical ? PathCount(historical.plan) : 0;
  Paths monte_carlo{{.method = Method::kBootstrap, .length = h.path_years, .table_size = table_size,
                     .paths = q.paths, .block = q.block, .seed = q.seed},
                    0, &rates, q.threads, q.most_kept_savings};
  monte_carlo.count = q.monte_carlo ? PathCount(monte_carlo.plan) : 0;
  h.historical_paths = PathCount(historical.plan);
  if (h.historical_paths > 0) {
    h.first_start_year = table.years.front().year;
    h.last_start_year = table.years[h.historical_paths - 1].year;
  }

  for (size_t i = 0; i < h.scenarios.size(); ++i) {
    const ScenarioProjection& p = pr.scenarios[i];
    ScenarioOdds& s = h.scenarios[i];
    s.scenario = p.scenario;
    s.remedy = p.remedy;
    s.added = p.added;
    if (s.remedy != Remedy::kOffered) continue;
    s.projection = ProjectionLine(p, h.ages, fig);
    s.projection_runs_out = !LastsTo(p, q.to_age);
    s.projection_last_age = p.last_age;
    const RetirementRun run(ScenarioPlan(in, p.scenario, p.added), pr.terms, in.desired_income, q.to_age);
    s.historical = Odds(run, historical);
    s.monte_carlo = Odds(run, monte_carlo);
  }
  if (historical.count > 0) h.worst = Worst(planned_run, historical, table, MixYears(table, q.mix, q.fee));
  if (historical.count > 0) h.historical_takes = Takes(in, pr, historical, q);
  if (monte_carlo.count > 0) h.monte_carlo_takes = Takes(in, pr, monte_carlo, q);
  return h;
}

}  // namespace kovex::odds
