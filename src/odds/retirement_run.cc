// The household's retirement run along a path.
#include "odds/retirement_run.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/real_math.h"

namespace kovex::odds {

namespace {

// A part of a year shorter than this (the funding computation's least span
// of 0.0001 years, or what float ages leave) takes no path year of its own:
// it grows at the rate of the year that follows it.
constexpr float kLeastPathPart = 0.001f;

SavingYear Row(float age, float cash, float ira, float pension) {
  return {age, cash, ira, pension, StoreReal(D(cash) + D(ira) + D(pension))};
}

}  // namespace

RetirementRun::RetirementRun(const RetirementFigures& plan, const RetirementTerms& terms, float monthly_income,
                             float to_age)
    : plan_(plan), terms_(terms), monthly_income_(monthly_income) {
  const float span = StoreReal(D(plan.retirement_age) - D(plan.current_age));
  // The balances grow over the years to go as the funding computation
  // bounds them: at least 0.0001 years.
  const float grown = span < 0.0001f ? 0.0001f : span;
  whole_years_ = static_cast<int>(std::min<double>(WholeYears(grown), kMostProjectedYears));
  part_year_ = StoreReal(D(grown) - whole_years_);
  saving_path_years_ = whole_years_ + (part_year_ > kLeastPathPart ? 1 : 0);
  for (int k = 0; k < span && k < kMostProjectedYears; ++k) {
    const float age = StoreReal(D(plan.current_age) + k);
    if (!ages_.empty() && !(age > ages_.back())) break;
    ages_.push_back(age);
  }
  ages_.push_back(terms.start);
  for (int j = 0; j < kMostProjectedYears; ++j) {
    const float age = StoreReal(D(terms.start) + j);
    if (!(age < to_age)) break;
    benefits_.push_back(YearlyBenefits(terms, j));
    ages_.push_back(StoreReal(D(age) + 1));
    ++retired_years_;
  }
}

RetirementOutcome RetirementRun::Run(std::span<const RetirementPathYear> path, std::span<float> savings,
                                     std::span<double> prices, ScenarioProjection* rows) const {
  return RunAlong([path](size_t k) -> const RetirementPathYear& { return path[k]; }, path.size(), savings, prices,
                  rows);
}

RetirementOutcome RetirementRun::Run(std::span<const RetirementPathYear> table, std::span<const int> years,
                                     std::span<float> savings, std::span<double> prices) const {
  return RunAlong([table, years](size_t k) -> const RetirementPathYear& { return table[years[k]]; }, years.size(),
                  savings, prices, nullptr);
}

RetirementOutcome RetirementRun::Run(std::span<const RetirementPathYear> table, const PathPlan& plan,
                                     std::int64_t path, std::span<float> savings, std::span<double> prices) const {
  PathYears drawn(plan, path);
  return RunAlong([table, &drawn](size_t k) -> const RetirementPathYear& { return table[drawn(k)]; },
                  static_cast<size_t>(PathLength()), savings, prices, nullptr);
}

template <class YearAt, class Record>
float RetirementRun::SaveAlong(YearAt year, size_t length, Record record, bool keep, ScenarioProjection* rows,
                               double& price) const {
  SavingBalance cash(plan_.reserved_cash, plan_.yearly_contribution);
  SavingBalance ira(plan_.ira_balance, plan_.ira_additions);
  SavingBalance pension(plan_.pension_balance, plan_.pension_additions);
  // Saving: a row at each whole year from the current age, then the part of
  // a year up to the retirement age.
  const size_t saving_rows = ages_.size() - 1 - retired_years_;
  for (size_t k = 0; k < saving_rows; ++k) {
    if (keep) {
      const SavingYear y = Row(ages_[k], cash.Value(), ira.Value(), pension.Value());
      if (rows) rows->saving.push_back(y);
      record(y.total, price);
    }
    if (static_cast<int>(k) < whole_years_) {
      const RetirementPathYear& r = year(k);
      cash.WholeYear(r.cash_factors);
      ira.WholeYear(r.ira_factors);
      pension.WholeYear(r.pension_factors);
      price *= r.price_growth;
    }
  }
  if (part_year_ != 0 && length > 0) {
    const RetirementPathYear& r = year(std::min<size_t>(whole_years_, length - 1));
    cash.PartOfYear(r.cash, part_year_);
    ira.PartOfYear(r.ira, part_year_);
    pension.PartOfYear(r.pension, part_year_);
    price *= Growth(r.inflation, part_year_);
  }
  const SavingYear at_start = Row(terms_.start, cash.Value(), ira.Value(), pension.Value());
  const float left = StoreReal(D(at_start.total) + D(plan_.sale_of_assets));
  if (rows) {
    rows->saving.push_back(at_start);
    rows->savings_at_retirement = left;
  }
  return left;
}

template <class YearAt>
RetirementOutcome RetirementRun::RunAlong(YearAt year, size_t length, std::span<float> savings,
                                          std::span<double> prices, ScenarioProjection* rows) const {
  RetirementOutcome out;
  double price = 1;
  size_t point = 0;  // the next of Ages() to fill
  auto record = [&](float value, double at_price) {
    if (point < savings.size()) savings[point] = value;
    if (point < prices.size()) prices[point] = at_price;
    ++point;
  };
  if (rows) {
    rows->saving.clear();
    rows->retired.clear();
    rows->runs_out = false;
  }
  // The rows of the saving years are worked out only when they are kept.
  const bool keep = rows || !savings.empty() || !prices.empty();
  float left = SaveAlong(year, length, record, keep, rows, price);
  if (!(left > 0)) left = 0;
  record(left, price);

  // Retirement: the need risen with the path's inflation since the
  // retirement age, the benefits at their own rates.
  const float need = StoreReal(D(monthly_income_) * price);
  double risen = 1;
  for (int j = 0; j < retired_years_; ++j) {
    const RetirementPathYear& r = year(saving_path_years_ + j);
    // The age is worked out only where it is shown: in a row, or as the
    // age the savings run out.
    const auto age = [&] { return StoreReal(D(terms_.start) + j); };
    const RetiredYear y =
        DrawYear(rows ? age() : 0, left, StoreReal(12 * D(need) * risen), benefits_[j], r.retired_growth);
    if (rows) rows->retired.push_back(y);
    risen *= r.price_growth;
    price *= r.price_growth;
    left = y.savings;
    record(left, price);
    if (y.unpaid > 0) {
      out.lasts = false;
      out.run_out_age = age();
      break;
    }
  }
  for (; point < savings.size(); ++point) {
    savings[point] = 0;
    if (point < prices.size()) prices[point] = price;
  }
  if (rows) {
    rows->runs_out = !out.lasts;
    rows->last_age = out.lasts ? ages_.back() : out.run_out_age;
  }
  return out;
}

RetirementRun::Threshold RetirementRun::AtRetirement(std::span<const RetirementPathYear> table,
                                                    std::span<const int> years) const {
  Threshold t;
  double price = 1;
  t.savings = SaveAlong([table, years](size_t k) -> const RetirementPathYear& { return table[years[k]]; },
                        years.size(), [](float, double) {}, false, nullptr, price);
  // Each year must find what it draws; what is left after it must grow to
  // what the years after it need. Worked back from the last year.
  const float need = StoreReal(D(monthly_income_) * price);
  std::vector<double> want(retired_years_), growth(retired_years_);
  double risen = 1;
  for (int j = 0; j < retired_years_; ++j) {
    const RetirementPathYear& r = table[years[saving_path_years_ + j]];
    const float w = StoreReal(D(StoreReal(12 * D(need) * risen)) - D(benefits_[j]));
    want[j] = w > 0 ? w : 0;
    growth[j] = r.retired_growth;
    risen *= r.price_growth;
  }
  double after = 0;
  for (int j = retired_years_; j-- > 0;) {
    const double carried = after > 0 ? (growth[j] > 0 ? after / growth[j] : HUGE_VAL) : 0;
    after = want[j] + carried;
  }
  t.needed = after;
  return t;
}

double RetirementRun::LeastCut(std::span<const RetirementPathYear> table, std::span<const int> years) const {
  double price = 1;
  double savings = SaveAlong([table, years](size_t k) -> const RetirementPathYear& { return table[years[k]]; },
                             years.size(), [](float, double) {}, false, nullptr, price);
  if (!(savings > 0)) savings = 0;
  // Year j draws per_dollar[j] for each dollar of monthly income, less its
  // benefits.
  std::array<double, kMostProjectedYears + 1> per_dollar{}, benefits{}, growth{};
  double risen = 1;
  const int n = std::min(retired_years_, kMostProjectedYears + 1);
  for (int j = 0; j < n; ++j) {
    const RetirementPathYear& r = table[years[saving_path_years_ + j]];
    per_dollar[j] = 12 * price * risen;
    benefits[j] = benefits_[j];
    growth[j] = r.retired_growth;
    risen *= r.price_growth;
  }
  auto needed = [&](double income) {
    double after = 0;
    for (int j = n; j-- > 0;) {
      const double want = std::max(0.0, per_dollar[j] * income - benefits[j]);
      after = want + (after > 0 ? (growth[j] > 0 ? after / growth[j] : HUGE_VAL) : 0);
    }
    return after;
  };
  const double income = monthly_income_ > 0 ? monthly_income_ : 0.0;
  if (needed(income) <= savings) return 0;
  double short_of = 0, enough = income;  // cuts
  for (int i = 0; i < 40 && enough - short_of > 1e-3; ++i) {
    const double mid = (short_of + enough) / 2;
    (needed(income - mid) <= savings ? enough : short_of) = mid;
  }
  return enough;
}

}  // namespace kovex::odds
