// The odds of the household's education, survivors' and disability plans.
#include "odds/household_odds.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>

#include "common/real_math.h"

namespace kovex::odds {

namespace {

// A part of a year shorter than this takes no path year of its own.
constexpr float kLeastPart = 0.001f;

float PartYear(float n) {
  const float part = StoreReal(D(n) - std::floor(D(n)));
  return part > kLeastPart ? part : 0.0f;
}

// A plan's paths as its schedule runs them: per path its years (the return
// after tax, and the growth its indexed amounts take) and the price level
// at the start of each (to bring what is unpaid to today's dollars).
struct Prepared {
  int length = 0;
  std::int64_t count = 0;
  std::vector<MixYear> years;
  std::vector<double> prices;
  std::span<const MixYear> Years(std::int64_t p) const {
    return {years.data() + p * length, static_cast<size_t>(length)};
  }
  std::span<const double> Prices(std::int64_t p) const {
    return {prices.data() + p * length, static_cast<size_t>(length)};
  }
};

// The year as a student's fund runs it: a part `fraction` of it, the costs
// rising by its inflation and the step beside it.
MixYear StudentYear(const MixYear& after_tax, double fraction, double cost_step) {
  if (fraction == 1) return {after_tax.growth, StoreReal(((1 + D(after_tax.inflation) / 100) * cost_step - 1) * 100)};
  const double growth = Growth(after_tax.growth, static_cast<float>(fraction));
  const double costs = std::pow((1 + D(after_tax.inflation) / 100) * cost_step, fraction);
  return {StoreReal((growth - 1) * 100), StoreReal((costs - 1) * 100)};
}

// Fills `out` (and `prices`) from the table path `source` (after tax).
void StudentPath(const StudentTerms& t, std::span<const MixYear> source, std::span<MixYear> out,
                 std::span<double> prices) {
  const float part = PartYear(t.years_to_go);
  double level = 1;
  for (size_t k = 0; k < out.size(); ++k) {
    const double fraction = k == 0 && part > 0 ? D(part) : 1;
    out[k] = StudentYear(source[k], fraction, t.cost_step);
    prices[k] = level;
    level *= fraction == 1 ? 1 + D(source[k].inflation) / 100 : std::pow(1 + D(source[k].inflation) / 100, fraction);
  }
}

void IncomePath(std::span<const MixYear> source, std::span<MixYear> out, std::span<double> prices) {
  double level = 1;
  for (size_t k = 0; k < out.size(); ++k) {
    out[k] = source[k];
    prices[k] = level;
    level *= 1 + D(source[k].inflation) / 100;
  }
}

// What a payment may fall short by and count as paid, for a fund of about
// `fund` dollars.
float Slack(double fund) { return StoreReal(std::max(D(kPaidWithin), std::fabs(fund) * kFloatDigits)); }

Schedule StudentSchedule(const StudentTerms& t, float added_yearly = 0, float added_now = 0) {
  Schedule s;
  s.balance = StoreReal(D(t.invested_now) + D(added_now));
  const int saving = t.SavingYears();
  const float yearly = StoreReal(D(t.yearly_savings) + D(added_yearly));
  s.slack = Slack(D(s.balance) + D(yearly) * saving);
  s.exact = true;
  const int first_deposit = PartYear(t.years_to_go) > 0 ? 1 : 0;
  if (yearly != 0 && saving - 1 >= first_deposit)
    s.flows.push_back({.amount = yearly, .first = first_deposit, .last = saving - 1, .at_year_end = true});
  if (t.college_years > 0)
    s.flows.push_back(
        {.amount = -t.cost_now, .first = saving, .last = saving + t.college_years - 1, .indexed = true});
  return s;
}

// The capital with `added_now` more (a capital below 0 is the needs
// the resources do not meet: what is added pays them first).
Schedule IncomeSchedule(const IncomeTerms& t, float added_now = 0) {
  Schedule s;
  s.balance = StoreReal(std::max(0.0, D(t.capital) + D(added_now)));
  s.slack = Slack(s.balance);
  s.exact = true;
  if (t.years > 0 && t.yearly_gap > 0)
    s.flows.push_back({.amount = -t.yearly_gap, .first = 0, .last = t.years - 1, .indexed = true});
  return s;
}

PathOutcome Outcome(const ScheduleRun& run, std::span<const float> unpaid, std::span<const double> prices) {
  PathOutcome o;
  o.paid = run.lasts;
  o.run_out_year = run.lasts ? 0 : run.run_out_year + 1;
  double today = 0;
  for (size_t k = 0; k < unpaid.size(); ++k) today += D(unpaid[k]) / prices[k];
  o.shortfall = StoreReal(today);
  return o;
}

std::vector<MixYear> AfterTax(std::span<const MixYear> path, float tax_bracket) {
  std::vector<MixYear> out(path.begin(), path.end());
  for (MixYear& y : out) y.growth = AfterTaxRate(tax_bracket, y.growth);
  return out;
}

// Each path of `plan` drawn and made ready by `fill`.
template <class Fill>
Prepared Prepare(const PathPlan& plan, std::int64_t count, const std::vector<MixYear>& table, int threads,
                 Fill fill) {
  Prepared p;
  p.length = plan.length;
  p.count = count;
  p.years.resize(static_cast<size_t>(count * plan.length));
  p.prices.resize(p.years.size());
  ForEachSlice(count, threads, [&](std::int64_t b, std::int64_t e) {
    std::vector<int> drawn(plan.length);
    std::vector<MixYear> source(plan.length);
    for (std::int64_t i = b; i < e; ++i) {
      DrawPath(plan, i, drawn);
      for (int k = 0; k < plan.length; ++k) source[k] = table[drawn[k]];
      fill(std::span<const MixYear>(source),
           std::span<MixYear>(p.years.data() + i * plan.length, plan.length),
           std::span<double>(p.prices.data() + i * plan.length, plan.length));
    }
  });
  return p;
}

// Every path's outcome of the schedule `make(path)` gives.
std::vector<PathOutcome> RunAll(const Prepared& p, const Schedule& s, int threads) {
  std::vector<PathOutcome> out(p.count);
  ForEachSlice(p.count, threads, [&](std::int64_t b, std::int64_t e) {
    std::vector<float> unpaid(p.length);
    for (std::int64_t i = b; i < e; ++i) {
      const ScheduleRun run = RunSchedule(s, p.Years(i), {}, unpaid);
      out[i] = Outcome(run, unpaid, p.Prices(i));
    }
  });
  return out;
}

std::int64_t CountPaid(const Prepared& p, const Schedule& s, int threads) {
  std::atomic<std::int64_t> paid{0};
  ForEachSlice(p.count, threads, [&](std::int64_t b, std::int64_t e) {
    std::int64_t n = 0;
    for (std::int64_t i = b; i < e; ++i) n += RunSchedule(s, p.Years(i)).lasts;
    paid += n;
  });
  return paid;
}

// The shares and percentiles of a plan's outcomes. Outcomes rank worst
// first by their shortfall, then by how early they run out.
PlanOdds Summary(const std::vector<PathOutcome>& outcomes) {
  PlanOdds o;
  o.paths = static_cast<std::int64_t>(outcomes.size());
  if (outcomes.empty()) return o;
  std::vector<float> shortfall, run_out;
  for (const PathOutcome& p : outcomes) {
    o.paid += p.paid;
    // Ranked from the best: the shortfall taken negative.
    shortfall.push_back(-p.shortfall);
    run_out.push_back(p.paid ? FLT_MAX : static_cast<float>(p.run_out_year));
  }
  o.paid_percent = 100.0 * o.paid / o.paths;
  o.shortfall_p10 = StoreReal(-D(NearestRank(shortfall, 10)));
  o.shortfall_p50 = StoreReal(-D(NearestRank(shortfall, 50)));
  const float year = NearestRank(run_out, 10);
  o.run_out_p10 = year == FLT_MAX ? RunOutYear{true, 0} : RunOutYear{false, static_cast<int>(year)};
  return o;
}

// The least amount a path needs at path year `from` to pay the start-of-year
// draws of `amount` (risen by the path's own growth of amounts) in the path
// years from `from` on, worked back in double from the last.
double NeedFrom(std::span<const MixYear> years, int from, int to, float amount) {
  std::vector<double> draw(years.size());
  double level = 1;
  for (size_t k = 0; k < years.size(); ++k) {
    draw[k] = D(StoreReal(D(amount) * level));
    level *= 1 + D(years[k].inflation) / 100;
  }
  double after = 0;
  for (int k = to; k-- > from;) {
    const double g = 1 + D(years[k].growth) / 100;
    after = draw[k] + (after > 0 ? (g > 0 ? after / g : HUGE_VAL) : 0);
  }
  return after;
}

// The needed-th least of the amounts (the estimate of what reaches the
// target), or none when it is not finite.
std::optional<double> NeededTh(std::vector<double>& amounts, std::int64_t needed) {
  if (needed < 1 || needed > static_cast<std::int64_t>(amounts.size())) return std::nullopt;
  std::nth_element(amounts.begin(), amounts.begin() + (needed - 1), amounts.end());
  const double x = amounts[needed - 1];
  if (!std::isfinite(x)) return std::nullopt;
  return std::max(0.0, x);
}

// What it takes for a student: the least yearly savings added (a lump sum
// now when the lump sum is due now) with which target% of the paths pay
// every year of college.
Requirement StudentTakes(const StudentTerms& t, bool due_now, const Prepared& p, const OddsRequest& q) {
  const std::int64_t needed = PathsNeeded(q.target, p.count);
  StudentTerms base = t;
  if (!due_now) base.yearly_savings = 0;  // the yearly savings, with the amount saved alone invested now
  const int saving = t.SavingYears();
  const int first_deposit = PartYear(t.years_to_go) > 0 ? 1 : 0;
  std::vector<double> amounts(p.count);
  for (std::int64_t i = 0; i < p.count; ++i) {
    std::span<const MixYear> y = p.Years(i);
    double grown = 1, per_dollar = 0;
    for (int k = 0; k < saving; ++k) {
      const double g = 1 + D(y[k].growth) / 100;
      grown *= g;
      per_dollar = per_dollar * g + (k >= first_deposit ? 1 : 0);
    }
    // The costs' level at college start is carried by NeedFrom itself.
    const double need = NeedFrom(y, saving, saving + t.college_years, t.cost_now);
    const double have = D(base.invested_now) * grown;
    amounts[i] = need <= have ? 0
                 : due_now    ? (grown > 0 ? (need - have) / grown : HUGE_VAL)
                 : per_dollar > 0 ? (need - have) / per_dollar
                                  : HUGE_VAL;
  }
  const std::optional<double> hint = NeededTh(amounts, needed);
  return LeastAmount(
      due_now ? kMostLumpSum : kMostYearlyAdditions,
      [&](float x) {
        return CountPaid(p, due_now ? StudentSchedule(base, 0, x) : StudentSchedule(base, x, 0), q.threads) >=
               needed;
      },
      hint);
}

Requirement IncomeTakes(const IncomeTerms& t, const Prepared& p, const OddsRequest& q) {
  const std::int64_t needed = PathsNeeded(q.target, p.count);
  std::vector<double> amounts(p.count);
  const int years = t.yearly_gap > 0 ? t.years : 0;
  for (std::int64_t i = 0; i < p.count; ++i)
    amounts[i] = NeedFrom(p.Years(i), 0, years, t.yearly_gap) - D(t.capital);
  return LeastAmount(
      kMostLumpSum, [&](float x) { return CountPaid(p, IncomeSchedule(t, x), q.threads) >= needed; },
      NeededTh(amounts, needed));
}

// The paths of one method of `q` for plans of `length` years.
struct MethodPaths {
  PathPlan plan;
  std::int64_t count = 0;
};

MethodPaths MethodOf(bool historical, const OddsRequest& q, int length, int table_size) {
  MethodPaths m;
  m.plan = historical ? PathPlan{.method = Method::kHistorical, .length = length, .table_size = table_size}
                      : PathPlan{.method = Method::kBootstrap, .length = length, .table_size = table_size,
                                 .paths = q.paths, .block = q.block, .seed = q.seed};
  const bool asked = historical ? q.historical : q.monte_carlo;
  m.count = asked ? PathCount(m.plan) : 0;
  return m;
}

}  // namespace

double LumpSumNeeds(const CapitalNeedsItems& in) {
  return D(in.I(1)) + D(in.I(2)) + D(in.I(3)) + D(in.I(4)) + D(in.I(5));
}

int StudentTerms::SavingYears() const {
  const double whole = std::floor(D(years_to_go));
  return static_cast<int>(whole) + (PartYear(years_to_go) > 0 ? 1 : 0);
}

StudentTerms StudentTermsOf(const Student& s, const StudentFunding& f, float e, float inflation,
                            EducationFollows follows) {
  StudentTerms t;
  t.years_to_go = f.years_to_go;
  t.college_years = static_cast<int>(std::max(0.0, std::floor(D(s.years_of_college))));
  t.cost_now = s.yearly_cost;
  t.cost_step = Growth(e, 1) / Growth(inflation, 1);
  if (!std::isfinite(t.cost_step)) t.cost_step = 0;
  const bool lump = f.DueNow() || follows == EducationFollows::kLumpSum;
  t.invested_now = StoreReal(D(s.saved) + (lump ? D(f.lump_sum_now) : 0));
  t.yearly_savings = lump ? 0.0f : f.yearly_savings;
  return t;
}

IncomeTerms SurvivorsTerms(const CapitalNeedsItems& in, const CapitalNeedsResult& r, float insurance) {
  IncomeTerms t;
  t.capital = StoreReal(std::max(0.0, D(r.resources) + D(insurance) - LumpSumNeeds(in)));
  t.yearly_gap = StoreReal(12 * D(r.monthly_gap));
  t.years = static_cast<int>(std::max(0.0, std::floor(D(in.I(7)))));
  return t;
}

IncomeTerms DisabilityTerms(const IncomeProtectionItems& in, const IncomeProtectionResult& r) {
  return {r.capital_equivalent, r.yearly_gap, static_cast<int>(std::max(0.0, std::floor(D(in.J(7)))))};
}

PathOutcome RunStudent(const StudentTerms& t, std::span<const MixYear> path, float tax_bracket) {
  const std::vector<MixYear> after = AfterTax(path, tax_bracket);
  const size_t n = std::min<size_t>(after.size(), static_cast<size_t>(t.PathYears()));
  std::vector<MixYear> years(n);
  std::vector<double> prices(n);
  std::vector<float> unpaid(n);
  StudentPath(t, after, years, prices);
  return Outcome(RunSchedule(StudentSchedule(t), years, {}, unpaid), unpaid, prices);
}

PathOutcome RunIncome(const IncomeTerms& t, std::span<const MixYear> path, float tax_bracket) {
  const std::vector<MixYear> after = AfterTax(path, tax_bracket);
  const size_t n = std::min<size_t>(after.size(), static_cast<size_t>(t.PathYears()));
  std::vector<MixYear> years(n);
  std::vector<double> prices(n);
  std::vector<float> unpaid(n);
  IncomePath(after, years, prices);
  return Outcome(RunSchedule(IncomeSchedule(t), years, {}, unpaid), unpaid, prices);
}

PlansOdds RunPlansOdds(const HouseholdPlans& plans, const ReturnsTable& table, const OddsRequest& q,
                       EducationFollows follows, bool what_it_takes) {
  PlansOdds out;
  const std::vector<MixYear> rates = AfterTax(MixYears(table, q.mix, q.fee), plans.rates.tax_bracket);
  const int table_size = static_cast<int>(table.years.size());
  const float inflation = plans.rates.inflation;

  if (plans.education) {
    EducationOdds& ed = out.education;
    ed.planned = true;
    ed.follows = follows;
    ed.cost_inflation = plans.education->cost_inflation;
    const EducationFunding funding = ComputeEducation(*plans.education, plans.rates.after_tax);
    for (int s = 0; s < kStudents; ++s) {
      const Student& st = plans.education->students[static_cast<size_t>(s)];
      if (!st.TakesPart()) continue;
      StudentOdds so;
      so.number = s + 1;
      so.name = st.name;
      so.funding = funding.student[static_cast<size_t>(s)];
      // The run invests the student's own figures as computed, before the
      // cents the totals round them to (half a cent at most).
      so.terms = StudentTermsOf(st, ComputeStudent(st, ed.cost_inflation, plans.rates.after_tax), ed.cost_inflation,
                                inflation, follows);
      so.due_now = so.funding.DueNow();
      so.path_years = so.terms.PathYears();
      ed.path_years = std::max(ed.path_years, so.path_years);
      ed.students.push_back(std::move(so));
    }
    for (int h = 0; h < 2; ++h) {
      const bool historical = h == 0;
      const MethodPaths all = MethodOf(historical, q, std::max(ed.path_years, 1), table_size);
      std::vector<PathOutcome> together(all.count);
      bool reachable = true;
      double takes = 0;
      for (StudentOdds& so : ed.students) {
        const MethodPaths m = MethodOf(historical, q, std::max(so.path_years, 1), table_size);
        const StudentTerms& t = so.terms;
        const Prepared p =
            Prepare(m.plan, m.count, rates, q.threads,
                    [&t](std::span<const MixYear> src, std::span<MixYear> y, std::span<double> pr) {
                      StudentPath(t, src, y, pr);
                    });
        const std::vector<PathOutcome> outcomes = RunAll(p, StudentSchedule(t), q.threads);
        PlanOdds& po = historical ? so.historical : so.monte_carlo;
        po = Summary(outcomes);
        if (what_it_takes && m.count > 0) po.takes = StudentTakes(t, so.due_now, p, q);
        if (po.takes.kind != Requirement::Kind::kAmount) reachable = false;
        takes += D(po.takes.amount);
        // The same path numbers: a historical start year, or a Monte Carlo
        // path whose first years are this student's path.
        for (std::int64_t i = 0; i < all.count; ++i) {
          together[i].paid = together[i].paid && outcomes[i].paid;
          together[i].shortfall = StoreReal(D(together[i].shortfall) + D(outcomes[i].shortfall));
        }
      }
      PlanOdds& po = historical ? ed.historical : ed.monte_carlo;
      po = Summary(together);
      po.takes = reachable ? Requirement{Requirement::Kind::kAmount, StoreReal(takes), 0}
                           : Requirement{Requirement::Kind::kNotReachable, 0, 0};
    }
  }

  // The odds of `t`; what it takes added to `from`, when given.
  auto income = [&](const IncomeTerms& t, PlanOdds& hist, PlanOdds& mc, const IncomeTerms* from) {
    for (int h = 0; h < 2; ++h) {
      const MethodPaths m = MethodOf(h == 0, q, t.PathYears(), table_size);
      const Prepared p = Prepare(m.plan, m.count, rates, q.threads,
                                 [](std::span<const MixYear> src, std::span<MixYear> y, std::span<double> pr) {
                                   IncomePath(src, y, pr);
                                 });
      PlanOdds& po = h == 0 ? hist : mc;
      po = Summary(RunAll(p, IncomeSchedule(t), q.threads));
      if (what_it_takes && from && m.count > 0) po.takes = IncomeTakes(*from, p, q);
    }
  };
  if (plans.survivors) {
    SurvivorsOdds& sv = out.survivors;
    sv.planned = true;
    sv.module = ComputeCapitalNeeds(*plans.survivors, plans.rates);
    sv.terms = SurvivorsTerms(*plans.survivors, sv.module, plans.insurance.value_or(sv.module.additional_insurance));
    // What it takes is searched as insurance bought on the resources alone,
    // which pay the lump-sum needs first.
    IncomeTerms alone = sv.terms;
    alone.capital = StoreReal(D(sv.module.resources) - LumpSumNeeds(*plans.survivors));
    income(sv.terms, sv.historical, sv.monte_carlo, &alone);
  }
  if (plans.disability) {
    DisabilityOdds& di = out.disability;
    di.planned = true;
    di.emergency_fund = plans.emergency_fund;
    di.module = ComputeIncomeProtection(*plans.disability, plans.emergency_fund, plans.rates);
    di.terms = DisabilityTerms(*plans.disability, di.module);
    income(di.terms, di.historical, di.monte_carlo, nullptr);
  }
  return out;
}

}  // namespace kovex::odds
