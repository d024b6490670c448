#include "odds/household_odds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/real_math.h"

namespace kovex::odds {
namespace {

// Years whose every return is `yield` and whose inflation is `inflation`.
ReturnsTable Constant(int years, float yield, float inflation) {
  ReturnsTable t;
  for (int y = 0; y < years; ++y) t.years.push_back({1950 + y, yield, yield, yield, yield, inflation});
  return t;
}

std::vector<MixYear> ConstantPath(int years, float yield, float inflation) {
  return std::vector<MixYear>(years, MixYear{yield, inflation});
}

OddsRequest AllStocks() {
  OddsRequest q;
  q.mix = {100, 0, 0};
  q.paths = 200;
  q.threads = 1;
  return q;
}

struct StudentCase {
  const char* what;
  Rates rates;
  Student student;
  float e;
};

// Module 5's worked examples and samples: on a path of the plan's own
// rates the fund it computes pays every year of college to the cent, and a
// dollar less in it leaves a year short.
TEST(HouseholdOdds, TheModulesFundIsExactlyEnoughOnThePlansOwnRates) {
  const StudentCase cases[] = {
      {"ANNA at 6.5%", Rates::Of(10, 5, 35), {"ANNA", 8, 18, 4, 20000, 10000}, 6},
      {"TOM at 6.5%", Rates::Of(10, 5, 35), {"TOM", 15, 18, 4, 20000, 30000}, 6},
      {"ANNA at 7.5%", Rates::Of(10, 5, 25), {"ANNA", 8, 18, 4, 20000, 10000}, 6},
      {"nothing saved, 0%", Rates::Of(10, 5, 100), {"X", 10, 18, 4, 10000, 0}, 6},
      {"due now", Rates::Of(10, 5, 25), {"X", 18, 18, 4, 10000, 0}, 6},
  };
  for (const StudentCase& c : cases) {
    SCOPED_TRACE(c.what);
    const StudentFunding f = ComputeStudent(c.student, c.e, c.rates.after_tax);
    const std::vector<MixYear> path = ConstantPath(30, c.rates.yield, c.rates.inflation);
    for (EducationFollows follows : {EducationFollows::kLumpSum, EducationFollows::kYearlySavings}) {
      StudentTerms t = StudentTermsOf(c.student, f, c.e, c.rates.inflation, follows);
      const PathOutcome exact = RunStudent(t, path, c.rates.tax_bracket);
      EXPECT_TRUE(exact.paid);
      EXPECT_EQ(exact.shortfall, 0);
      if (t.yearly_savings > 0) t.yearly_savings -= 1;
      else t.invested_now -= 1;
      const PathOutcome less = RunStudent(t, path, c.rates.tax_bracket);
      EXPECT_FALSE(less.paid);
      // Short in the last year of college, by at least the dollar.
      EXPECT_EQ(less.run_out_year, t.PathYears());
      EXPECT_GT(less.shortfall, 0.5f);
    }
  }
}

TEST(HouseholdOdds, CostsRiseWithEachYearsInflationAndTheCostGrowthBesideIt) {
  // One year of college starting in 2 years, cost 1000 today, e 6% against
  // F 5%; inflation of 10% then 0%: 1000 x 1.10 x 1.06/1.05 x 1.00 x
  // 1.06/1.05 = 1121.05. At 0% return, 1121 falls 0.05 short (today's
  // dollars: / 1.10).
  StudentTerms t{.years_to_go = 2, .college_years = 1, .cost_now = 1000, .cost_step = 1.06 / 1.05,
                 .invested_now = 1121};
  const std::vector<MixYear> path = {{0, 10}, {0, 0}, {0, 0}};
  const PathOutcome o = RunStudent(t, path, 0);
  EXPECT_FALSE(o.paid);
  EXPECT_NEAR(o.shortfall, (1000 * 1.10 * (1.06 / 1.05) * (1.06 / 1.05) - 1121) / 1.10, 0.002);
  t.invested_now = 1121.05f;
  EXPECT_TRUE(RunStudent(t, path, 0).paid);  // short by less than a cent
}

TEST(HouseholdOdds, TheModulesCapitalPaysTheGapOnThePlansOwnRates) {
  // Module 7's worked example (r 7.5, F 5) and module 8's.
  const Rates r = Rates::Of(10, 5, 25);
  const CapitalNeedsItems survivors{{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 250000, 80000}};
  const CapitalNeedsResult cn = ComputeCapitalNeeds(survivors, r);
  const IncomeProtectionItems disability{{6000, 2500, 0, 1200, 800, 3, 20}};
  const IncomeProtectionResult ip = ComputeIncomeProtection(disability, 10000, r);
  const std::vector<MixYear> path = ConstantPath(20, 10, 5);
  for (IncomeTerms t : {SurvivorsTerms(survivors, cn, cn.additional_insurance), DisabilityTerms(disability, ip)}) {
    EXPECT_EQ(t.years, 20);
    EXPECT_TRUE(RunIncome(t, path, 25).paid);
    t.capital -= 1;
    const PathOutcome less = RunIncome(t, path, 25);
    EXPECT_FALSE(less.paid);
    EXPECT_EQ(less.run_out_year, 20);
  }
  // Without the insurance: 330,000 less 248,071 of lump-sum needs leaves
  // 81,929; 42,000 drawn leaves 39,929, grown 7.5% 42,923.68, short of the
  // second year's 44,100 by 1,176.32, and 20 years... the first two short
  // parts in today's dollars: 1,176.32/1.05 + 18 years of 42,000 each.
  const PathOutcome none = RunIncome(SurvivorsTerms(survivors, cn, 0), path, 25);
  EXPECT_FALSE(none.paid);
  EXPECT_EQ(none.run_out_year, 2);
  EXPECT_NEAR(none.shortfall, 1176.32 / 1.05 + 18 * 42000, 0.1);
}

TEST(HouseholdOdds, InsuranceFarAboveTheNeedLastsAndWhatItTakesIsTheModulesInsurance) {
  HouseholdPlans plans;
  plans.rates = Rates::Of(10, 5, 25);
  plans.survivors = CapitalNeedsItems{{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 250000, 80000}};
  const PlansOdds o = RunPlansOdds(plans, Constant(40, 10, 5), AllStocks(), EducationFollows::kYearlySavings);
  ASSERT_TRUE(o.survivors.planned);
  EXPECT_FALSE(o.education.planned);
  EXPECT_FALSE(o.disability.planned);
  const float ai = o.survivors.module.additional_insurance;
  EXPECT_NEAR(ai, 596005, 1);
  for (const PlanOdds* m : {&o.survivors.historical, &o.survivors.monte_carlo}) {
    EXPECT_EQ(m->paid, m->paths);
    EXPECT_EQ(m->takes.kind, Requirement::Kind::kAmount);
    // The least whole dollar at or above the insurance the module names.
    EXPECT_EQ(m->takes.amount, std::ceil(ai));
  }
  EXPECT_EQ(o.survivors.historical.paths, 21);  // 40 years, paths of 20
}

TEST(HouseholdOdds, WithoutInsuranceTheShareIsWhatTheResourcesAloneReach) {
  // Years of -20% and +100% by turns. No lump-sum needs; 10,000 a year for
  // 2 years from 15,000 of assets: a start at +100% pays (5,000 doubled),
  // one at -20% does not (4,000 left).
  ReturnsTable t;
  for (int y = 0; y < 30; ++y) t.years.push_back({1950 + y, y % 2 ? 100.0f : -20.0f, 0, 0, 0, 0});
  HouseholdPlans plans;
  plans.rates = Rates::Of(10, 0, 0);
  plans.survivors = CapitalNeedsItems{{0, 0, 0, 0, 0, 10000.0f / 12, 2, 0, 0, 15000}};
  const std::pair<float, std::int64_t> cases[] = {{0, 14}, {1e9f, 29}, {7500, 29}, {7499, 14}};
  for (auto [insurance, paid] : cases) {
    plans.insurance = insurance;
    const PlansOdds o = RunPlansOdds(plans, t, AllStocks(), EducationFollows::kYearlySavings);
    EXPECT_EQ(o.survivors.historical.paths, 29);
    EXPECT_EQ(o.survivors.historical.paid, paid) << insurance;
    // The worst tenth runs out in the second year; what it takes at 90%:
    // the 7,500 that leaves 10,000 after -20% in the bad start years (the insurance bought
    // aside).
    EXPECT_EQ(o.survivors.historical.takes.amount, 7500);
  }
}

}  // namespace
}  // namespace kovex::odds
