// The year-by-year retirement projection.
#include "cli/projection.h"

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

// The balances after `years` of saving, grown as the funding computation
// grows them; the cash at the after-tax rate.
SavingYear SavingAfter(const RetirementFigures& f, float cash_rate, float age, float years) {
  SavingYear y;
  y.age = age;
  y.cash = GrownBalance(cash_rate, years, f.reserved_cash, f.yearly_contribution);
  y.ira = GrownBalance(f.ira_rate, years, f.ira_balance, f.ira_additions);
  y.pension = GrownBalance(f.pension_rate, years, f.pension_balance, f.pension_additions);
  y.total = StoreReal(D(y.cash) + D(y.ira) + D(y.pension));
  return y;
}

// The whole years from the current age, then the retirement age itself with
// the balances the funding computation reached there (for a current age at
// or past the retirement age, that one row is the current age).
std::vector<SavingYear> SavingYears(const RetirementFigures& f, float start) {
  std::vector<SavingYear> rows;
  const float cash_rate = AfterTaxRate(f.tax_bracket, f.yield_rate);
  const float span = StoreReal(D(f.retirement_age) - D(f.current_age));
  for (int k = 0; k < span && k < kMostProjectedYears; ++k) {
    const float age = StoreReal(D(f.current_age) + k);
    // Past 2^24 a float age no longer counts whole years.
    if (!rows.empty() && !(age > rows.back().age)) break;
    rows.push_back(SavingAfter(f, cash_rate, age, static_cast<float>(k)));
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

struct RetirementTerms {
  float start = 0;       // first age of retirement
  float need = 0;        // monthly income needed at that age
  float social_security = 0, other_benefit = 0;  // monthly, at that age
  float inflation = 0, social_security_rate = 0, other_benefit_rate = 0;
  float growth_rate = 0;  // after-tax rate at which what is left grows
};

void FollowRetirement(const RetirementTerms& t, ScenarioProjection& p) {
  const float last = t.start > 100 ? t.start : 100.0f;
  float savings = p.savings_at_retirement > 0 ? p.savings_at_retirement : 0.0f;
  p.retired.clear();
  p.runs_out = false;
  for (int j = 0; j <= kMostProjectedYears; ++j) {
    RetiredYear y;
    y.age = StoreReal(D(t.start) + j);
    if (j > 0 && !(y.age <= last && y.age > p.retired.back().age)) break;
    y.need = StoreReal(12 * D(t.need) * Growth(t.inflation, static_cast<float>(j)));
    y.benefits = StoreReal(12 * D(t.social_security) * Growth(t.social_security_rate, static_cast<float>(j)) +
                           12 * D(t.other_benefit) * Growth(t.other_benefit_rate, static_cast<float>(j)));
    float want = StoreReal(D(y.need) - D(y.benefits));
    if (!(want > 0)) want = 0;
    if (want > savings) {
      y.drawn = savings;
      y.unpaid = StoreReal(D(want) - D(savings));
      y.savings = 0;
      p.retired.push_back(y);
      p.runs_out = true;
      p.last_age = y.age;
      return;
    }
    y.drawn = want;
    y.savings = StoreReal((D(savings) - D(want)) * Growth(t.growth_rate, 1));
    savings = y.savings;
    p.retired.push_back(y);
  }
  // Followed to the last year of age up to `last`, the savings last beyond
  // it; stopped short (at the bound on the years), beyond the last year shown.
  const float shown = p.retired.back().age;
  p.last_age = D(shown) + 1 > D(last) ? last : shown;
}

}  // namespace

Projection Project(const RetirementFigures& inputs) {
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

  RetirementTerms terms;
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
    RetirementFigures plan = in;
    if (p.scenario == Scenario::kYearlyAdditions) {
      p.added = f.yearly_additions;
      plan.yearly_contribution = StoreReal(D(in.yearly_contribution) + D(p.added));
    } else if (p.scenario == Scenario::kLumpSum) {
      p.added = f.lump_sum_now > 0 ? f.lump_sum_now : 0.0f;
      plan.reserved_cash = StoreReal(D(in.reserved_cash) + D(p.added));
    }
    ComputeRetirement(plan);
    p.saving = SavingYears(plan, out.retirement_start);
    p.savings_at_retirement = StoreReal(D(p.saving.back().total) + D(plan.sale_of_assets));
    FollowRetirement(terms, p);
  }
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

std::string AgeText(float age) {
  // The plain number form without its sign position and trailing blank.
  std::string s = FormatPlain(age);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  if (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Verdict(const ScenarioProjection& p) {
  return (p.runs_out ? "Savings run out at age " : "Savings last beyond age ") + AgeText(p.last_age);
}

}  // namespace kovex
