// Tests of the year-by-year retirement projection and its table, CSV and
// chart.
#include "cli/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/projection_chart.h"
#include "cli/projection_report.h"
#include "deskc/retirement_state.h"
#include "deskc/deskc_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


std::vector<float> AllFigures(const Projection& p) {
  std::vector<float> v{p.retirement_start, p.need_at_retirement};
  for (const ScenarioProjection& s : p.scenarios) {
    v.insert(v.end(), {s.added, s.savings_at_retirement, s.last_age});
    for (const SavingYear& y : s.saving) v.insert(v.end(), {y.age, y.cash, y.ira, y.pension, y.total});
    for (const RetiredYear& y : s.retired)
      v.insert(v.end(), {y.age, y.need, y.benefits, y.drawn, y.unpaid, y.savings});
  }
  return v;
}

// What every projection must be, whatever its figures: finite, ages rising
// row by row, each scenario saving up to and retired from the same ages,
// draws never more than the savings held, and the table within 80 columns
// unless an amount is wider than any household's.
void ExpectSound(const Projection& p) {
  for (float v : AllFigures(p)) ASSERT_TRUE(std::isfinite(v));
  for (const ScenarioProjection& s : p.scenarios) {
    if (s.remedy != Remedy::kOffered) {
      // A remedy that cannot be offered is not followed at all.
      EXPECT_TRUE(s.saving.empty() && s.retired.empty());
      EXPECT_EQ(s.added, 0);
      continue;
    }
    ASSERT_FALSE(s.saving.empty());
    ASSERT_FALSE(s.retired.empty());
    EXPECT_LE(s.saving.size(), static_cast<size_t>(kMostProjectedYears + 1));
    EXPECT_LE(s.retired.size(), static_cast<size_t>(kMostProjectedYears + 1));
    EXPECT_EQ(s.saving.back().age, p.retirement_start);
    EXPECT_EQ(s.retired.front().age, p.retirement_start);
    for (size_t i = 1; i < s.saving.size(); ++i) EXPECT_GT(s.saving[i].age, s.saving[i - 1].age);
    for (size_t i = 1; i < s.retired.size(); ++i) EXPECT_GT(s.retired[i].age, s.retired[i - 1].age);
    for (const RetiredYear& y : s.retired) {
      EXPECT_GE(y.drawn, 0);
      EXPECT_GE(y.unpaid, 0);
      EXPECT_GE(y.savings, 0);
    }
    EXPECT_EQ(s.runs_out, s.retired.back().unpaid > 0);
    if (s.runs_out) EXPECT_EQ(s.last_age, s.retired.back().age);
    else EXPECT_GE(s.last_age, s.retired.back().age);
  }
}

TEST(Projection, WorkedExample) {
  Projection p = Project(WorkedExample());
  ExpectSound(p);
  const ScenarioProjection& plan = p.scenarios[0];

  // Saving: one row a year from 45 to 65, the last one the balances that the
  // funding computation reaches.
  ASSERT_EQ(plan.saving.size(), 21u);
  EXPECT_EQ(plan.saving.front().age, 45);
  EXPECT_EQ(plan.saving.front().cash, 52000);  // the first contribution counts at once
  EXPECT_EQ(plan.saving.back().cash, p.fig.cash_at_retirement);
  EXPECT_EQ(plan.saving.back().ira, p.fig.ira_at_retirement);
  EXPECT_EQ(plan.saving.back().pension, p.fig.pension_at_retirement);
  EXPECT_EQ(Dollars(plan.savings_at_retirement), "$617,653");

  // The first year of retirement.
  const RetiredYear& first = plan.retired.front();
  EXPECT_EQ(Dollars(first.need), "$95,519");
  EXPECT_EQ(Dollars(first.benefits), "$27,673");
  EXPECT_EQ(Dollars(first.drawn), "$67,845");
  EXPECT_EQ(first.savings, static_cast<float>((plan.savings_at_retirement - first.drawn) * 1.075));
  // The need rises 5% a year, social security 3%, the other benefit not.
  EXPECT_EQ(Dollars(plan.retired[1].need), "$100,295");
  EXPECT_EQ(Dollars(plan.retired[1].benefits), "$28,324");

  // Run-out ages of the three scenarios; the last row holds what was left.
  EXPECT_EQ(Verdict(plan), "Savings run out at age 74");
  EXPECT_EQ(plan.retired.size(), 10u);
  EXPECT_EQ(plan.retired.back().savings, 0);
  EXPECT_EQ(plan.retired.back().drawn, plan.retired[8].savings);
  EXPECT_EQ(Verdict(p.scenarios[1]), "Savings run out at age 81");
  EXPECT_EQ(Verdict(p.scenarios[2]), "Savings run out at age 81");
  EXPECT_EQ(p.scenarios[1].added, p.fig.yearly_additions);
  EXPECT_EQ(Dollars(p.scenarios[2].added), "$84,888");
  // The lump sum grows into the capital the plan lacks; the yearly
  // additions, counted as module 6 counts them, into a little more.
  EXPECT_NEAR(p.scenarios[2].savings_at_retirement - plan.savings_at_retirement, 360592, 2);
  EXPECT_GT(p.scenarios[1].savings_at_retirement, p.scenarios[2].savings_at_retirement);
  // Only the cash grows differently.
  EXPECT_EQ(p.scenarios[1].saving.back().ira, plan.saving.back().ira);
  EXPECT_NEAR(p.scenarios[2].saving.front().cash, 52000 + 84888, 1);
}

TEST(Projection, AverageAgeDoesNotInflateTheNeedTwice) {
  RetirementFigures f = WorkedExample();
  f.average_to_age = 85;
  Projection p = Project(f);
  EXPECT_EQ(Dollars(p.fig.income_required), "$12,966");  // module 6's averaged need
  EXPECT_EQ(Dollars(p.scenarios[0].retired.front().need), "$95,519");
  EXPECT_GT(p.scenarios[1].added, Project(WorkedExample()).scenarios[1].added);
}

TEST(Projection, DemonstrationCase) {
  Projection p = Project(DemonstrationFigures());
  ExpectSound(p);
  EXPECT_EQ(p.scenarios[0].saving.size(), 8u);  // 55 to 62
  EXPECT_EQ(p.retirement_start, 62);
  EXPECT_EQ(Dollars(p.need_at_retirement), "$7,739");
  // The sample balances at retirement, to within the sample's rounding.
  EXPECT_NEAR(p.fig.cash_at_retirement, 339689, 5);
  EXPECT_NEAR(p.fig.ira_at_retirement, 184103, 5);
  EXPECT_NEAR(p.fig.pension_at_retirement, 467692, 5);
  EXPECT_NEAR(p.fig.total_future_income, 7381, 1);
}

struct EdgeCase {
  const char* name;
  void (*setup)(RetirementFigures&);
  void (*check)(const Projection&);
};

const EdgeCase kEdgeCases[] = {
    {"BenefitsCoverTheNeedEveryYear",
     [](RetirementFigures& f) {
       f.social_security = 4000;
       f.social_security_rate = 6;  // faster than the 5% inflation
     },
     [](const Projection& p) {
       for (const ScenarioProjection& s : p.scenarios) {
         EXPECT_EQ(Verdict(s), "Savings last beyond age 100");
         EXPECT_EQ(s.retired.size(), 36u);  // 65 to 100
         for (const RetiredYear& y : s.retired) EXPECT_EQ(y.drawn, 0);
         EXPECT_GT(s.retired.back().savings, s.savings_at_retirement);
       }
       EXPECT_EQ(p.scenarios[1].added, 0);  // no shortfall, nothing to add
       EXPECT_EQ(p.scenarios[2].added, 0);
     }},
    {"AfterTaxRateOfZero",
     [](RetirementFigures& f) { f.tax_bracket = 100; },
     [](const Projection& p) {
       const ScenarioProjection& s = p.scenarios[0];
       // What is left neither grows nor shrinks; as retirement planning
       // says, the shortfall cannot be funded, by additions or a lump sum.
       EXPECT_EQ(s.retired[1].savings, s.retired[0].savings - s.retired[1].drawn);
       EXPECT_TRUE(s.runs_out);
       EXPECT_TRUE(p.fig.shortfall_not_fundable);
       EXPECT_EQ(p.scenarios[1].remedy, Remedy::kCannotBeFunded);
       EXPECT_EQ(p.scenarios[2].remedy, Remedy::kCannotBeFunded);
       EXPECT_EQ(p.to_horizon.remedy, Remedy::kCannotBeFunded);
     }},
    {"NegativeAfterTaxRate",
     [](RetirementFigures& f) { f.tax_bracket = 300; },  // r = -20
     [](const Projection& p) {
       const ScenarioProjection& s = p.scenarios[0];
       EXPECT_LT(s.retired[0].savings, s.savings_at_retirement - s.retired[0].drawn);
       EXPECT_TRUE(s.runs_out);
     }},
    {"LossOfAllAYear",
     [](RetirementFigures& f) { f.yield_rate = -100; f.tax_bracket = 0; },
     [](const Projection& p) {
       EXPECT_EQ(p.scenarios[0].retired[0].savings, 0);
       EXPECT_EQ(p.scenarios[0].retired.size(), 2u);
     }},
    {"RetirementAt100",
     [](RetirementFigures& f) { f.retirement_age = 100; },
     [](const Projection& p) {
       EXPECT_EQ(p.scenarios[0].saving.size(), 56u);
       ASSERT_EQ(p.scenarios[0].retired.size(), 1u);
       EXPECT_EQ(p.scenarios[0].retired[0].age, 100);
     }},
    {"RetirementAfter100",
     [](RetirementFigures& f) { f.retirement_age = 120; f.social_security = 9000; },
     [](const Projection& p) {
       ASSERT_EQ(p.scenarios[0].retired.size(), 1u);
       EXPECT_EQ(Verdict(p.scenarios[0]), "Savings last beyond age 120");
     }},
    {"CurrentAgeAboveRetirementAge",
     [](RetirementFigures& f) { f.current_age = 70; },
     [](const Projection& p) {
       // Already past the retirement age: the draws begin now, from the
       // savings held now.
       EXPECT_EQ(p.retirement_start, 70);
       ASSERT_EQ(p.scenarios[0].saving.size(), 1u);
       EXPECT_NEAR(p.scenarios[0].saving[0].cash, 52000, 1);
       EXPECT_EQ(Dollars(p.need_at_retirement), "$3,000");
       EXPECT_EQ(Dollars(p.scenarios[0].retired[0].drawn), "$18,000");
       // No saving years are left for yearly additions; a lump sum now
       // still adds to the savings the draws begin from.
       EXPECT_EQ(p.scenarios[1].remedy, Remedy::kNoSavingYears);
       EXPECT_EQ(p.to_horizon.remedy, Remedy::kNoSavingYears);
       EXPECT_EQ(p.scenarios[2].remedy, Remedy::kOffered);
       EXPECT_GT(p.scenarios[2].savings_at_retirement, p.scenarios[0].savings_at_retirement);
       EXPECT_NE(ProjectionTable(p).find("\nAge 70 (past retirement age 65: drawing from now)\n"), std::string::npos);
     }},
    {"FractionalAges",
     [](RetirementFigures& f) { f.current_age = 44.5f; f.retirement_age = 64.5f; },
     [](const Projection& p) {
       EXPECT_EQ(p.scenarios[0].saving.size(), 21u);
       EXPECT_EQ(p.scenarios[0].retired.front().age, 64.5f);
       EXPECT_EQ(Verdict(p.scenarios[0]), "Savings run out at age 73.5");
     }},
    {"FractionalRetirementAgeLasts",
     [](RetirementFigures& f) {
       f.retirement_age = 62.5f;
       f.social_security = 4000;
       f.social_security_rate = 6;
     },
     [](const Projection& p) {
       // The years from 62.5 to 99.5 are followed: the last one reaches 100.
       const ScenarioProjection& s = p.scenarios[0];
       ASSERT_EQ(s.retired.size(), 38u);
       EXPECT_EQ(s.retired.back().age, 99.5f);
       EXPECT_EQ(Verdict(s), "Savings last beyond age 100");
     }},
    {"HalfAYearToGo",
     [](RetirementFigures& f) { f.current_age = 64.5f; },
     [](const Projection& p) {
       ASSERT_EQ(p.scenarios[0].saving.size(), 2u);
       EXPECT_EQ(p.scenarios[0].saving[0].age, 64.5f);
     }},
    {"ZeroSavings",
     [](RetirementFigures& f) {
       f.reserved_cash = f.yearly_contribution = f.ira_additions = f.pension_additions = 0;
       f.retirement_account_assets = f.vested_pension_interest = 0;
     },
     [](const Projection& p) {
       const ScenarioProjection& s = p.scenarios[0];
       EXPECT_EQ(s.savings_at_retirement, 0);
       ASSERT_EQ(s.retired.size(), 1u);
       EXPECT_EQ(Verdict(s), "Savings run out at age 65");
       EXPECT_EQ(s.retired[0].drawn, 0);
       EXPECT_EQ(s.retired[0].unpaid, s.retired[0].need - s.retired[0].benefits);
       // The funding computation's remedies still help.
       EXPECT_EQ(Verdict(p.scenarios[1]), "Savings run out at age 81");
     }},
    {"DebtAtRetirementLeavesNothing",
     [](RetirementFigures& f) { f.sale_of_assets = -5e6f; },
     [](const Projection& p) { EXPECT_EQ(p.scenarios[0].retired[0].drawn, 0); }},
    {"FiguresNoHouseholdHas",
     [](RetirementFigures& f) {
       f.current_age = -1e30f;
       f.retirement_age = INFINITY;
       f.inflation = NAN;
       f.desired_income = 3e38f;
       f.reserved_cash = -INFINITY;
       f.ira_rate = 1e30f;
     },
     [](const Projection&) {}},
    {"RetiredLongBeforeTheYearsCanBeFollowed",
     [](RetirementFigures& f) {
       f.current_age = -500;
       f.retirement_age = -400;
       f.social_security = 9000;
     },
     [](const Projection& p) {
       EXPECT_EQ(p.scenarios[0].retired.size(), static_cast<size_t>(kMostProjectedYears + 1));
       EXPECT_EQ(Verdict(p.scenarios[0]), "Savings last beyond age -200");
     }},
    {"AgesPastCountingYears",
     [](RetirementFigures& f) {
       f.current_age = 1e30f;
       f.retirement_age = 2e30f;
     },
     [](const Projection& p) { EXPECT_EQ(p.scenarios[0].retired.size(), 1u); }},
};

class ProjectionEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ProjectionEdges, SoundRows) {
  RetirementFigures f = WorkedExample();
  GetParam().setup(f);
  Projection p = Project(f);
  ExpectSound(p);
  GetParam().check(p);
  // Every output is built without fault from any projection.
  EXPECT_FALSE(ProjectionTable(p).empty());
  EXPECT_FALSE(ProjectionCsv(p).empty());
  EXPECT_FALSE(ProjectionChart(p).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectionEdges, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& i) { return i.param.name; });

std::vector<std::string> SplitLines(const std::string& text, const std::string& end) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t next = text.find(end, at);
    EXPECT_NE(next, std::string::npos) << "unterminated line";
    if (next == std::string::npos) break;
    out.push_back(text.substr(at, next - at));
    at = next + end.size();
  }
  return out;
}

// The yearly additions that make the savings last to the horizon, each
// figure worked by an independent model in double (the savings at
// retirement as the sums of their compounded terms, then the draws year by
// year), searched for the least whole dollar that lasts.
struct HorizonCase {
  const char* name;
  RetirementFigures (*base)();
  void (*setup)(RetirementFigures&);
  float to_age;
  const char* line;  // the table's line
  const char* csv;   // the CSV's last record
};

const HorizonCase kHorizonCases[] = {
    {"WorkedExampleTo95", WorkedExample, [](RetirementFigures&) {}, 95,
     "To last to age 95, yearly additions of $21,275", "horizon,95,21275.00,"},
    {"WorkedExampleTo85", WorkedExample, [](RetirementFigures&) {}, 85,
     "To last to age 85, yearly additions of $11,793", "horizon,85,11793.00,"},
    {"SampleCaseTo95", DemonstrationFigures, [](RetirementFigures&) {}, 95,
     "To last to age 95, yearly additions of $88,513", "horizon,95,88513.00,"},
    {"SampleCaseTo80", DemonstrationFigures, [](RetirementFigures&) {}, 80,
     "To last to age 80, yearly additions of $12,782", "horizon,80,12782.00,"},
    {"HorizonBeforeRetirement", WorkedExample, [](RetirementFigures&) {}, 60,
     "To last to age 60, yearly additions: none needed", "horizon,60,0.00,none needed"},
    {"BenefitsCoverEveryYear", WorkedExample,
     [](RetirementFigures& f) {
       f.social_security = 4000;
       f.social_security_rate = 6;
     },
     95, "To last to age 95, yearly additions: none needed", "horizon,95,0.00,none needed"},
    {"AfterTaxRateOfZero", WorkedExample, [](RetirementFigures& f) { f.tax_bracket = 100; }, 95,
     "To last to age 95, yearly additions: cannot be funded at this after-tax rate", "horizon,95,,cannot be funded at this after-tax rate"},
    {"AlreadyRetired", WorkedExample, [](RetirementFigures& f) { f.current_age = 70; }, 95,
     "To last to age 95, yearly additions: no saving years left", "horizon,95,,no saving years left"},
    {"RetiringToday", WorkedExample, [](RetirementFigures& f) { f.current_age = 65; }, 95,
     "To last to age 95, yearly additions: no saving years left", "horizon,95,,no saving years left"},
    // No shortfall at retirement, so retirement planning offers no remedy,
    // but whatever is left after a year is lost and the need outgrows the
    // level benefit the year after: no additions last.
    {"NothingLeftAfterAYear", WorkedExample,
     [](RetirementFigures& f) {
       f.yield_rate = -100;
       f.tax_bracket = 0;
       f.social_security = 8000;
       f.social_security_rate = 0;
       f.other_benefit = 0;
     },
     95, "To last to age 95, yearly additions: none up to $1,000,000,000 a year", "horizon,95,,\"none up to $1,000,000,000 a year\""},
};

class HorizonAdditionsTest : public ::testing::TestWithParam<HorizonCase> {};

TEST_P(HorizonAdditionsTest, LeastWholeDollarsThatLast) {
  const HorizonCase& c = GetParam();
  RetirementFigures f = c.base();
  c.setup(f);
  const Projection p = Project(f, c.to_age);
  std::vector<std::string> lines = SplitLines(ProjectionTable(p), "\n");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), c.line);
  const std::string csv = ProjectionCsv(p);
  EXPECT_EQ(csv.substr(csv.rfind("\r\n", csv.size() - 3) + 2), std::string(c.csv) + "\r\n");
  if (p.to_horizon.remedy != Remedy::kOffered || !p.to_horizon.reachable || p.to_horizon.additions == 0) return;
  // With them the planned rows last to the horizon, a dollar less not.
  auto lasts = [&](float more) {
    RetirementFigures g = f;
    g.yearly_contribution += more;
    return LastsTo(Project(g, c.to_age).scenarios[0], c.to_age);
  };
  EXPECT_TRUE(lasts(p.to_horizon.additions));
  EXPECT_FALSE(lasts(p.to_horizon.additions - 1));
}

INSTANTIATE_TEST_SUITE_P(Cases, HorizonAdditionsTest, ::testing::ValuesIn(kHorizonCases),
                         [](const ::testing::TestParamInfo<HorizonCase>& i) { return i.param.name; });

// One year of retirement, worked by hand.
TEST(Projection, DrawYear) {
  struct Case {
    float savings, need, benefits;
    double growth;
    float drawn, unpaid, left;
  };
  const Case kCases[] = {
      {10000, 3000, 1000, 1.1, 2000, 0, 8800},   // (10000 - 2000) x 1.1
      {10000, 1000, 3000, 1.1, 0, 0, 11000},     // the benefits cover the need
      {2000, 3000, 1000, 1.1, 2000, 0, 0},       // the draw takes exactly what is left
      {1999, 3000, 1000, 1.1, 1999, 1, 0},       // a dollar short: runs out
      {10000, 3000, 1000, 0, 2000, 0, 0},        // a loss of everything left
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.savings);
    const RetiredYear y = DrawYear(70, c.savings, c.need, c.benefits, c.growth);
    EXPECT_EQ(y.age, 70);
    EXPECT_EQ(y.drawn, c.drawn);
    EXPECT_EQ(y.unpaid, c.unpaid);
    EXPECT_EQ(y.savings, c.left);
  }
  // The year whose draw equals the savings is paid; the next one is not.
  RetirementTerms t;
  t.start = 65;
  t.need = 1000;  // 12,000 a year, level
  ScenarioProjection p;
  FollowRetirement(t, 24000, 100, p);
  ASSERT_EQ(p.retired.size(), 3u);
  EXPECT_EQ(p.retired[1].savings, 0);
  EXPECT_EQ(p.retired[1].unpaid, 0);
  EXPECT_TRUE(p.runs_out);
  EXPECT_EQ(p.last_age, 67);
  EXPECT_TRUE(LastsTo(p, 67));
  EXPECT_FALSE(LastsTo(p, 67.5f));
}

// A balance followed a year at a time at one rate is the balance the
// funding computation grows over the same years.
TEST(Projection, SavingBalanceAtOneRateIsTheFundingComputations) {
  for (float q : {7.5f, 0.0f, -3.0f, 6.5f, -100.0f, 250.0f}) {
    for (float yearly : {0.0f, 2000.0f}) {
      SCOPED_TRACE(::testing::Message() << q << " " << yearly);
      SavingBalance b(50000, yearly);
      // At the current age it holds the balance and the first amount (a
      // loss of 100% a year has had no time to take anything).
      EXPECT_EQ(b.Value(), 50000 + yearly);
      for (int k = 1; k <= 40; ++k) {
        b.WholeYear(q);
        ASSERT_EQ(b.Value(), GrownBalance(q, static_cast<float>(k), 50000, yearly)) << k;
      }
      SavingBalance part(50000, yearly);
      for (int k = 0; k < 20; ++k) part.WholeYear(q);
      part.PartOfYear(q, 0.5f);
      EXPECT_EQ(part.Value(), GrownBalance(q, 20.5f, 50000, yearly));
    }
  }
}

TEST(ProjectionReport, TableOfTheWorkedExample) {
  std::string table = ProjectionTable(Project(WorkedExample()));
  std::vector<std::string> lines = SplitLines(table, "\n");
  for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
  auto has = [&lines](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("Age 45, retiring at 65"));
  EXPECT_TRUE(has("Inflation 5.00%, after-tax rate of return 7.50%"));
  EXPECT_TRUE(has("  Age Cash & Invest.      IRA/Keogh        Pension          Total"));
  EXPECT_TRUE(has("   45        $52,000        $22,000        $30,000       $104,000"));
  EXPECT_TRUE(has("   65       $307,498       $194,065       $116,091       $617,653"));
  EXPECT_TRUE(has("   65        $95,519        $27,673        $67,845       $591,043"));
  EXPECT_TRUE(has("   74       $148,181        $34,279        $77,271             $0        $36,631"));
  EXPECT_TRUE(has("Savings run out at age 74"));
  EXPECT_TRUE(has("As planned                              $617,653   Savings run out at age 74"));
  EXPECT_TRUE(has("With lump sum now of $84,888            $978,245   Savings run out at age 81"));
  // The planned rows end with the run-out year.
  EXPECT_EQ(table.find("\n   75 "), std::string::npos);
  // What this projection assumes, beside what retirement planning does.
  EXPECT_TRUE(has("Here the savings are drawn down as the need rises, to the horizon age 95."));
  EXPECT_TRUE(has("Retirement planning (module 6) sizes its capital so that the capital's"));
  EXPECT_TRUE(has("earnings pay the first year's shortfall, with no inflation after retirement."));
}

// A remedy retirement planning cannot offer is said so in each output, in
// place of a scenario identical to the plan.
TEST(ProjectionReport, RemediesNotOffered) {
  struct Case {
    void (*setup)(RetirementFigures&);
    const char* additions;
    const char* lump_sum;  // worked by hand
  };
  const Case kCases[] = {
      {[](RetirementFigures& f) { f.tax_bracket = 100; },
       "With yearly additions               cannot be funded at this after-tax rate",
       "With lump sum now                   cannot be funded at this after-tax rate"},
      {[](RetirementFigures& f) { f.yield_rate = -4; },
       "With yearly additions               cannot be funded at this after-tax rate",
       "With lump sum now                   cannot be funded at this after-tax rate"},
      {[](RetirementFigures& f) { f.current_age = 70; }, "With yearly additions               no saving years left",
       "With lump sum now of $138,978           $242,980   Savings run out at age 83"},
  };
  for (const Case& c : kCases) {
    RetirementFigures f = WorkedExample();
    c.setup(f);
    const Projection p = Project(f);
    SCOPED_TRACE(c.additions);
    const std::vector<std::string> lines = SplitLines(ProjectionTable(p), "\n");
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.additions), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.lump_sum), lines.end());
    const std::string csv = ProjectionCsv(p);
    EXPECT_EQ(csv.find("\r\nWith yearly additions,"), std::string::npos);
    const std::string svg = ProjectionChart(p);
    EXPECT_EQ(svg.find("id=\"savings-with-yearly-additions\""), std::string::npos);
    EXPECT_NE(svg.find(std::string(">With yearly additions: ") + (c.additions + 36) + "</text>"), std::string::npos);
  }
}

TEST(ProjectionReport, DollarsOfAnyFloat) {
  EXPECT_EQ(Dollars(0), "$0");
  EXPECT_EQ(Dollars(0.4f), "$0");
  EXPECT_EQ(Dollars(-0.4f), "$0");
  EXPECT_EQ(Dollars(1234567.5f), "$1,234,568");
  EXPECT_EQ(Dollars(-1200), "-$1,200");
  EXPECT_EQ(Dollars(3.40282347e38f).substr(0, 9), "$340,282,");
}

// A small RFC 4180 reader: records of fields, quotes doubled inside quoted
// fields, CR LF between records.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') rows.back().back() += text[++i];
      else if (c == '"') quoted = false;
      else rows.back().back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      EXPECT_NE(c, '\n') << "bare line feed";
      rows.back().back() += c;
    }
  }
  EXPECT_TRUE(rows.back().size() == 1 && rows.back()[0].empty()) << "last record without CR LF";
  rows.pop_back();
  return rows;
}

TEST(ProjectionReport, CsvRowPerYearAndScenario) {
  Projection p = Project(WorkedExample());
  auto rows = ParseCsv(ProjectionCsv(p));
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "scenario");
  EXPECT_EQ(rows.back(), (std::vector<std::string>{"horizon", "95", "21275.00", ""}));
  rows.pop_back();
  for (const auto& r : rows) EXPECT_EQ(r.size(), rows[0].size());
  size_t at = 1;
  for (const ScenarioProjection& s : p.scenarios) {
    for (const SavingYear& y : s.saving) {
      ASSERT_LT(at, rows.size());
      EXPECT_EQ(rows[at][0], ScenarioName(s.scenario));
      EXPECT_EQ(rows[at][1], "saving");
      EXPECT_EQ(std::stof(rows[at][2]), y.age);
      ++at;
    }
    for (const RetiredYear& y : s.retired) {
      ASSERT_LT(at, rows.size());
      EXPECT_EQ(rows[at][1], "retired");
      EXPECT_EQ(std::stof(rows[at][2]), y.age);
      EXPECT_NEAR(std::stod(rows[at][9]), y.drawn, 0.01);
      ++at;
    }
  }
  EXPECT_EQ(at, rows.size());
  EXPECT_EQ(rows[22][7], "95518.72");  // the first year's need, in cents
  EXPECT_EQ(CsvField("a,\"b\""), "\"a,\"\"b\"\"\"");
}

TEST(ProjectionChart, OnePointPerRowAndTheAgesMarked) {
  Projection p = Project(WorkedExample());
  std::string svg = ProjectionChart(p);
  for (const ScenarioProjection& s : p.scenarios) {
    std::string key = "id=\"savings-" + ScenarioId(s.scenario) + "\"";
    size_t at = svg.find(key);
    ASSERT_NE(at, std::string::npos) << key;
    size_t from = svg.find("points=\"", at) + 8;
    std::istringstream pts(svg.substr(from, svg.find('"', from) - from));
    size_t count = 0;
    for (std::string pt; pts >> pt;) ++count;
    EXPECT_EQ(count, s.saving.size() + s.retired.size());
  }
  EXPECT_NE(svg.find(">Retirement at 65</text>"), std::string::npos);
  EXPECT_NE(svg.find(">As planned: runs out at 74</text>"), std::string::npos);
  // The legend says what each scenario adds, that the amounts are future
  // dollars, and the additions that last to the horizon.
  EXPECT_NE(svg.find(">With yearly additions of $8,327: Savings run out at age 81 ($1,013,617 at retirement)</text>"),
            std::string::npos);
  EXPECT_NE(svg.find(">With lump sum now of $84,888: Savings run out at age 81 ($978,245 at retirement)</text>"),
            std::string::npos);
  EXPECT_NE(svg.find(">To last to age 95, yearly additions of $21,275</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Savings (future dollars)</text>"), std::string::npos);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\0'), 0);
  EXPECT_NE(svg.find(">Age (years)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">$1,000,000</text>"), std::string::npos);
  // No figure that is not a number (words such as "inflation" aside).
  EXPECT_FALSE(std::regex_search(svg, std::regex("(^|[^a-z])(inf|nan)([^a-z]|$)", std::regex::icase)));
}

// No line of the plot crosses a label in it: each run-out age's line and the
// retirement age's line against every text, each text taken as wide as 7.2
// pixels a character (the widest of a sans-serif face at 12) and from 12
// above its baseline to 4 below. Run-out ages far apart, equal, next to the
// retirement age, and one too near the dollar axis for its label to end
// left of its line.
TEST(ProjectionChart, NoLineCrossesALabel) {
  struct Case {
    const char* name;
    RetirementFigures (*base)();
    void (*setup)(RetirementFigures&);
  };
  const Case kCases[] = {
      {"WorkedExample", WorkedExample, [](RetirementFigures&) {}},
      {"SampleCase", DemonstrationFigures, [](RetirementFigures&) {}},
      {"RunsOutAtRetirement", WorkedExample,
       [](RetirementFigures& f) {
         f.reserved_cash = f.yearly_contribution = f.ira_additions = 0;
         f.retirement_account_assets = f.vested_pension_interest = 0;
       }},
      {"AlreadyRetired", WorkedExample, [](RetirementFigures& f) { f.current_age = 70; }},
  };
  const std::regex line_re("<line x1=\"([-0-9.]+)\" y1=\"([-0-9.]+)\" x2=\"([-0-9.]+)\" y2=\"([-0-9.]+)\"");
  const std::regex text_re("<text x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" text-anchor=\"(\\w+)\"[^>]*>([^<]*)</text>");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    RetirementFigures f = c.base();
    c.setup(f);
    const std::string svg = ProjectionChart(Project(f));
    struct Box {
      double left, right, top, bottom;
      std::string text;
    };
    std::vector<Box> labels;
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), text_re); m != std::sregex_iterator(); ++m) {
      const double x = std::stod((*m)[1]), y = std::stod((*m)[2]);
      const double w = 7.2 * static_cast<double>((*m)[4].length());
      // Only the level texts inside the plot.
      if (y <= 50 || y >= 400 || m->str().find("transform") != std::string::npos) continue;
      const std::string anchor = (*m)[3];
      const double left = anchor == "end" ? x - w : anchor == "middle" ? x - w / 2 : x;
      labels.push_back({left, left + w, y - 12, y + 4, (*m)[4]});
    }
    int vertical = 0;
    for (auto m = std::sregex_iterator(svg.begin(), svg.end(), line_re); m != std::sregex_iterator(); ++m) {
      const double x1 = std::stod((*m)[1]), y1 = std::stod((*m)[2]), x2 = std::stod((*m)[3]), y2 = std::stod((*m)[4]);
      if (x1 != x2 || y2 != 400 || y1 >= 400) continue;  // the age lines of the plot, not the ticks
      ++vertical;
      for (const Box& b : labels)
        EXPECT_FALSE(x1 >= b.left && x1 <= b.right && y1 < b.bottom && y2 > b.top)
            << "the line at x " << x1 << " crosses \"" << b.text << "\"";
    }
    EXPECT_GE(vertical, 2);  // the retirement age and at least one run-out age
  }
}

}  // namespace
}  // namespace kovex
