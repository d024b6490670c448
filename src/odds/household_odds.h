// The odds of the household's other plans on the same sequences of years as
// its retirement: each student's college fund (module 5), the survivors'
// capital if the insured died today (module 7) and the capital that would
// pay the disability income gap (module 8). Each plan's figures come from
// its module's own arithmetic; here they are run along the paths of
// paths.h as cash-flow schedules (schedule.h), invested in the household's
// mix after the modules' tax bracket.
//
// On a path whose every year earns the plan's before-tax yield and holds
// its inflation, each schedule pays exactly what its module computed: the
// fund module 5 says is needed pays every year of college, the capital of
// modules 7 and 8 every year of the gap.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "deskb/education_calc.h"
#include "deskd/capital_needs_figures.h"
#include "deskd/deskd_figures.h"
#include "deskd/income_protection_figures.h"
#include "odds/paths.h"
#include "odds/retirement_odds.h"
#include "odds/returns_table.h"
#include "odds/schedule.h"

namespace kovex::odds {

// A payment short by less than a cent counts as paid; so does one short by
// less than what a float holds of the fund that pays it (2^-20 of it, a
// few of its last digits): the module's own figures are floats, and a fund
// of $140,000 is only held to 1/64 of a dollar, so no run can match them
// closer. A dollar less is far beyond either.
inline constexpr float kPaidWithin = 0.01f;
inline constexpr double kFloatDigits = 1.0 / (1 << 20);

// Which of module 5's ways of funding a student the household follows.
enum class EducationFollows { kLumpSum, kYearlySavings };

// One student's fund as a schedule: what is invested now, the yearly
// savings put in at the end of each whole year before college, and the
// costs paid at the start of each year of college.
struct StudentTerms {
  float years_to_go = 0;  // n, fractional: a part of a year comes first
  int college_years = 0;  // m, whole
  float cost_now = 0;     // c, a year of college in today's dollars
  // Each year the cost rises by that year's inflation and by this factor
  // beside it: (1 + e) / (1 + F), module 5's growth of costs over the plan's
  // inflation.
  double cost_step = 1;
  float invested_now = 0;
  float yearly_savings = 0;

  // The path years the fund runs: the years to go (their part of a year
  // counting as one), then the years of college.
  int SavingYears() const;
  int PathYears() const { return SavingYears() + college_years; }
};

// The terms of student `s` whose module 5 figures are `f` (cost growth e,
// the plan's inflation F), followed the way `follows` says: a student
// with less than a year to go has the lump sum due now either way.
StudentTerms StudentTermsOf(const Student& s, const StudentFunding& f, float e, float inflation,
                            EducationFollows follows);

// A capital paying a yearly gap at the start of each year, rising with
// each year's inflation: the survivors' income or the disability gap.
struct IncomeTerms {
  float capital = 0;
  float yearly_gap = 0;  // in today's dollars
  int years = 0;
  int PathYears() const { return years > 0 ? years : 1; }
};

// The survivors' capital: the resources and `insurance` bought, less the
// lump-sum needs (final expenses, debts, the emergency and education funds,
// other needs); none when the needs take it all.
IncomeTerms SurvivorsTerms(const CapitalNeedsItems& in, const CapitalNeedsResult& r, float insurance);
// Final expenses, debts, the emergency and education funds, other needs.
double LumpSumNeeds(const CapitalNeedsItems& in);
// The disability capital module 8 names.
IncomeTerms DisabilityTerms(const IncomeProtectionItems& in, const IncomeProtectionResult& r);

// How a plan fares on one path: whether every payment is made, the year it
// runs out (from 1; 0 when it lasts) and what is left unpaid, each year's
// part in today's dollars by the path's own inflation.
struct PathOutcome {
  bool paid = true;
  int run_out_year = 0;
  float shortfall = 0;
};

// `path` holds one MixYear per path year (growth before tax); the return is
// taken after `tax_bracket`.
PathOutcome RunStudent(const StudentTerms& t, std::span<const MixYear> path, float tax_bracket);
PathOutcome RunIncome(const IncomeTerms& t, std::span<const MixYear> path, float tax_bracket);

// A run-out year at a percentile: `lasts` when that path lasts.
struct RunOutYear {
  bool lasts = true;
  int year = 0;
};

// One plan by one method.
struct PlanOdds {
  std::int64_t paths = 0;
  std::int64_t paid = 0;  // paths on which every payment is made
  double paid_percent = 0;
  // Of the worst tenth and of the middle path: the shortfall at the 10th
  // and 50th percentile of outcomes (today's dollars; 0 when paid).
  float shortfall_p10 = 0, shortfall_p50 = 0;
  RunOutYear run_out_p10;
  Requirement takes;
};

struct StudentOdds {
  int number = 0;  // 1 to 4
  std::string name;
  StudentFunding funding;  // module 5's figures
  StudentTerms terms;
  bool due_now = false;  // what it takes is then a lump sum now
  int path_years = 0;
  PlanOdds historical, monte_carlo;
};

struct EducationOdds {
  bool planned = false;
  EducationFollows follows = EducationFollows::kYearlySavings;
  float cost_inflation = 0;
  std::vector<StudentOdds> students;  // those who take part
  int path_years = 0;                 // the longest student's
  // Every student paid on the same path; the shortfalls summed; what it
  // takes is the sum of each student's own.
  PlanOdds historical, monte_carlo;
};

struct SurvivorsOdds {
  bool planned = false;
  CapitalNeedsResult module;
  IncomeTerms terms;  // with the additional insurance bought
  PlanOdds historical, monte_carlo;  // takes: the additional insurance
};

struct DisabilityOdds {
  bool planned = false;
  IncomeProtectionResult module;
  float emergency_fund = 0;
  IncomeTerms terms;
  PlanOdds historical, monte_carlo;
};

// The plans as their modules hold them; a module without its file is none.
struct HouseholdPlans {
  Rates rates;
  std::optional<EducationPlan> education;
  std::optional<CapitalNeedsItems> survivors;
  std::optional<IncomeProtectionItems> disability;
  float emergency_fund = 0;  // what module 8 compares its reserve with
  // The insurance the survivors' run takes as bought: when none, the
  // additional insurance module 7 names.
  std::optional<float> insurance;
};

struct PlansOdds {
  EducationOdds education;
  SurvivorsOdds survivors;
  DisabilityOdds disability;
};

// The odds of every plan there is, with the mix, fee, methods, paths,
// seed, threads and target of `q` (its horizon is retirement's alone);
// what it takes only when `what_it_takes`.
PlansOdds RunPlansOdds(const HouseholdPlans& plans, const ReturnsTable& table, const OddsRequest& q,
                       EducationFollows follows, bool what_it_takes = true);

}  // namespace kovex::odds
