// The year-by-year retirement projection.
#include "cli/projection.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/format.h"
#include "common/real_math.h"

namespace kovex {

namespace {

// A figure read from a file may hold any bit pattern: an infinity is taken
// as the largest float of its sign and a NaN as 0, as a stored result would
// be, so that every row comes out finite.
void HoldInputsFinite(RetirementFigures& f) {
  for (float RetirementFigures::*m :
       {&RetirementFigures::current_age, &RetirementFigures::retirement_age, &RetirementFigures::retirement_age_entered,
        &RetirementFigures::average_to_age, &RetirementFigures::desired_income, &RetirementFigures::social_security,
        &RetirementFigures::social_security_rate, &RetirementFigures::other_benefit,
        &RetirementFigures::other_benefit_rate, &RetirementFigures::reserved_cash,
        &RetirementFigures::yearly_contribution, &RetirementFigures::ira_additions, &RetirementFigures::ira_rate,
        &RetirementFigures::pension_additions, &RetirementFigures::pension_rate, &RetirementFigures::sale_of_assets,
        &RetirementFigures::yield_rate, &RetirementFigures::inflation, &RetirementFigures::tax_bracket,
        &RetirementFigures::total_cash_assets, &RetirementFigures::total_investment_assets,
        &RetirementFigures::vested_pension_interest, &RetirementFigures::retirement_account_assets})
    f.*m = StoreReal(D(f.*m));
}

// The whole years from the current age, each with the balances grown a
// year at a time at the plan's rates, then the retirement age itself with
// the balances the funding computation reached there (for a current age at
// or past the retirement age, that one row is the current age).
std::vector<SavingYear> SavingYears(const RetirementFigures& f, float start) {
  std::vector<SavingYear> rows;
  const float cash_rate = AfterTaxRate(f.tax_bracket, f.yield_rate);
  SavingBalance cash(f.reserved_cash, f.yearly_contribution);
  SavingBalance ira(f.ira_balance, f.ira_additions);
  SavingBalance pension(f.pension_balance, f.pension_additions);
  const float span = StoreReal(D(f.retirement_age) - D(f.current_age));
  for (int k = 0; k < span && k < kMostProjectedYears; ++k) {
    SavingYear y;
    y.age = StoreReal(D(f.current_age) + k);
    // Past 2^24 a float age no longer counts whole years.
    if (!rows.empty() && !(y.age > rows.back().age)) break;
    y.cash = cash.Value();
    y.ira = ira.Value();
    y.pension = pension.Value();
    y.total = StoreReal(D(y.cash) + D(y.ira) + D(y.pension));
    rows.push_back(y);
    cash.WholeYear(cash_rate);
    ira.WholeYear(f.ira_rate);
    pension.WholeYear(f.pension_rate);
  }
  SavingYear last;
  last.age = start;
  last.cash = f.cash_at_retirement;
  last.ira = f.ira_at_retirement;
  last.pension = f.pension_at_retirement;
  last.total = StoreReal(D(last.cash) + D(last.ira) + D(last.pension));
  if (rows.empty() || rows.back().age != start) rows.push_back(last);
  return rows;
}

// Whether the plan with `added` a year more lasts to the horizon.
bool AdditionsLast(const RetirementFigures& in, const RetirementTerms& t, double added, float to_age) {
  const RetirementFigures plan = ScenarioPlan(in, Scenario::kYearlyAdditions, StoreReal(added));
  ScenarioProjection p;
  FollowRetirement(t, SavingsAtRetirement(plan), to_age, p);
  return LastsTo(p, to_age);
}

HorizonAdditions AdditionsToLast(const RetirementFigures& in, const RetirementFigures& fig,
                                 const RetirementTerms& t, float to_age) {
  HorizonAdditions h;
  h.to_age = to_age;
  h.remedy = RemedyOf(fig, Scenario::kYearlyAdditions);
  if (h.remedy != Remedy::kOffered || AdditionsLast(in, t, 0, to_age)) return h;
  // The savings grow with the additions: double them until they last, then
  // halve the span between the last that fell short and the first that
  // lasted down to a dollar.
  double short_of = 0, lasts = 1;
  while (!AdditionsLast(in, t, lasts, to_age)) {
    short_of = lasts;
    lasts *= 2;
    if (lasts > kMostHorizonAdditions) {
      h.reachable = false;
      return h;
    }
  }
  while (lasts - short_of > 1) {
    const double mid = std::floor((short_of + lasts) / 2);
    (AdditionsLast(in, t, mid, to_age) ? lasts : short_of) = mid;
  }
  h.additions = StoreReal(lasts);
  return h;
}

}  // namespace

RetirementFigures ScenarioPlan(const RetirementFigures& in, Scenario s, float added) {
  RetirementFigures plan = in;
  if (s == Scenario::kYearlyAdditions) plan.yearly_contribution = StoreReal(D(in.yearly_contribution) + D(added));
  if (s == Scenario::kLumpSum) plan.reserved_cash = StoreReal(D(in.reserved_cash) + D(added));
  ComputeRetirement(plan);
  return plan;
}

float SavingsAtRetirement(const RetirementFigures& plan) {
  return StoreReal(D(plan.cash_at_retirement) + D(plan.ira_at_retirement) + D(plan.pension_at_retirement) +
                   D(plan.sale_of_assets));
}

YearFactors FactorsOf(float rate) { return {Growth(rate, 1), AccumulationFactor(rate)}; }


void SavingBalance::PartOfYear(float rate, float part) { growth_ = std::min(growth_ * Growth(rate, part), DBL_MAX); }

float YearlyNeed(const RetirementTerms& t, int j) {
  return StoreReal(12 * D(t.need) * Growth(t.inflation, static_cast<float>(j)));
}

float YearlyBenefits(const RetirementTerms& t, int j) {
  return StoreReal(12 * D(t.social_security) * Growth(t.social_security_rate, static_cast<float>(j)) +
                   12 * D(t.other_benefit) * Growth(t.other_benefit_rate, static_cast<float>(j)));
}

void FollowRetirement(const RetirementTerms& t, float savings, float last_age, ScenarioProjection& p) {
  const float last = t.start > last_age ? t.start : last_age;
  if (!(savings > 0)) savings = 0;
  const double growth = Growth(t.growth_rate, 1);
  p.retired.clear();
  p.runs_out = false;
  for (int j = 0; j <= kMostProjectedYears; ++j) {
    const float age = StoreReal(D(t.start) + j);
    if (j > 0 && !(age <= last && age > p.retired.back().age)) break;
    p.retired.push_back(DrawYear(age, savings, YearlyNeed(t, j), YearlyBenefits(t, j), growth));
    if (p.retired.back().unpaid > 0) {
      p.runs_out = true;
      p.last_age = age;
      return;
    }
    savings = p.retired.back().savings;
  }
  // Followed to the last year of age up to `last`, the savings last beyond
  // it; stopped short (at the bound on the years), beyond the last year shown.
  const float shown = p.retired.back().age;
  p.last_age = D(shown) + 1 > D(last) ? last : shown;
}

bool LastsTo(const ScenarioProjection& p, float age) { return !p.runs_out || p.last_age >= age; }

Remedy RemedyOf(const RetirementFigures& fig, Scenario s) {
  if (s == Scenario::kAsPlanned) return Remedy::kOffered;
  if (fig.shortfall_not_fundable) return Remedy::kCannotBeFunded;
  if (s == Scenario::kYearlyAdditions && !(fig.retirement_age > fig.current_age)) return Remedy::kNoSavingYears;
  return Remedy::kOffered;
}

Projection Project(const RetirementFigures& inputs, float to_age) {
  RetirementFigures in = inputs;
  HoldInputsFinite(in);
  Projection out;
  out.fig = in;
  ComputeRetirement(out.fig);
  const RetirementFigures& f = out.fig;
  out.retirement_start = in.retirement_age > in.current_age ? in.retirement_age : in.current_age;

  // The need at the retirement age itself: the projection lets it rise with
  // inflation year by year, so the income averaged over retirement (when an
  // average age is in use) would count that rise twice.
  RetirementFigures at_retirement = in;
  IncomeProjection(at_retirement);
  out.need_at_retirement = at_retirement.income_required;

  RetirementTerms& terms = out.terms;
  terms.start = out.retirement_start;
  terms.need = out.need_at_retirement;
  terms.social_security = f.social_security_adjusted;
  terms.other_benefit = f.other_benefit_adjusted;
  terms.inflation = in.inflation;
  terms.social_security_rate = in.social_security_rate;
  terms.other_benefit_rate = in.other_benefit_rate;
  terms.growth_rate = AfterTaxRate(in.tax_bracket, in.yield_rate);

  const Scenario kinds[] = {Scenario::kAsPlanned, Scenario::kYearlyAdditions, Scenario::kLumpSum};
  for (int i = 0; i < 3; ++i) {
    ScenarioProjection& p = out.scenarios[i];
    p.scenario = kinds[i];
    p.remedy = RemedyOf(f, p.scenario);
    if (p.remedy != Remedy::kOffered) continue;
    if (p.scenario == Scenario::kYearlyAdditions) p.added = f.yearly_additions;
    if (p.scenario == Scenario::kLumpSum) p.added = f.lump_sum_now > 0 ? f.lump_sum_now : 0.0f;
    const RetirementFigures plan = ScenarioPlan(in, p.scenario, p.added);
    p.saving = SavingYears(plan, out.retirement_start);
    p.savings_at_retirement = SavingsAtRetirement(plan);
    FollowRetirement(terms, p.savings_at_retirement, 100, p);
  }
  out.to_horizon = AdditionsToLast(in, f, terms, to_age);
  return out;
}

RetirementFigures DemonstrationFigures() {
  RetirementFigures f;
  ApplySampleFigures(f);
  f.retirement_age_entered = f.retirement_age;
  // The funding computation takes the two account balances from the shared
  // figures, and the sample case assumes 5% inflation.
  f.retirement_account_assets = f.ira_balance;
  f.vested_pension_interest = f.pension_balance;
  f.inflation = 5;
  return f;
}

const char* ScenarioName(Scenario s) {
  switch (s) {
    case Scenario::kAsPlanned: return "As planned";
    case Scenario::kYearlyAdditions: return "With yearly additions";
    case Scenario::kLumpSum: return "With lump sum now";
  }
  return "";
}

std::string AgeText(float age) { return FormatPlainTrimmed(age); }

std::string Verdict(const ScenarioProjection& p) {
  if (p.remedy == Remedy::kCannotBeFunded) return "cannot be funded at this after-tax rate";
  if (p.remedy == Remedy::kNoSavingYears) return "no saving years left";
  return (p.runs_out ? "Savings run out at age " : "Savings last beyond age ") + AgeText(p.last_age);
}

}  // namespace kovex
