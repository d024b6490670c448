#include "deskb/education_calc.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "common/real_math.h"

namespace kovex {
namespace {

// Whole dollars as the summary prints them (halves away from zero).
double Dollars(float v) { return std::round(static_cast<double>(v)); }

struct Expected {
  double n, C1, TC, FN, FS, SF, LS, YS, MS, GF;
};

void ExpectDollars(const StudentFunding& f, const Expected& e) {
  EXPECT_EQ(f.years_to_go, e.n);
  EXPECT_EQ(Dollars(f.first_year_cost), e.C1);
  EXPECT_EQ(Dollars(f.total_cost), e.TC);
  EXPECT_EQ(Dollars(f.fund_needed), e.FN);
  EXPECT_EQ(Dollars(f.savings_then), e.FS);
  EXPECT_EQ(Dollars(f.shortfall), e.SF);
  EXPECT_EQ(Dollars(f.lump_sum_now), e.LS);
  EXPECT_EQ(Dollars(f.yearly_savings), e.YS);
  if (e.MS >= 0) {
    EXPECT_EQ(Dollars(f.monthly_savings), e.MS);
  }
  EXPECT_EQ(Dollars(f.fund_today), e.GF);
}

TEST(EducationFunding, WorkedExampleToTheDollar) {
  // Yield 10%, tax bracket 25%: after-tax 7.5%; costs rise 6% a year.
  const EducationFunding out = ComputeEducation(SamplePlan(), AfterTaxRate(25, 10));
  {
    SCOPED_TRACE("ANNA, 8 to 18");
    ExpectDollars(out.student[0], {10, 35817, 156685, 140297, 20610, 119687, 58071, 8460, 705, 68071});
  }
  {
    SCOPED_TRACE("TOM, 15 to 18");
    ExpectDollars(out.student[1], {3, 23820, 104205, 93306, 37269, 56037, 45107, 17345, -1, 75107});
  }
  // The totals add the figures to the cent: 103,178.50, printed 103,179.
  EXPECT_EQ(out.total.lump_sum_now, 103178.5f);
  EXPECT_EQ(Dollars(out.total.lump_sum_now), 103179);
  EXPECT_EQ(Dollars(out.total.yearly_savings), 25806);
  EXPECT_EQ(Dollars(out.total.fund_today), 143179);
  EXPECT_EQ(out.total.years_to_go, 0);
}

TEST(EducationFunding, DemonstrationSamplesAtTheSampleRates) {
  const EducationFunding out = ComputeEducation(SamplePlan(), AfterTaxRate(kSampleTaxBracket, kSampleYield));
  EXPECT_EQ(Dollars(out.student[0].lump_sum_now), 65787);
  EXPECT_EQ(Dollars(out.student[1].lump_sum_now), 48325);
  EXPECT_EQ(Dollars(out.student[0].yearly_savings), 9151);
  EXPECT_EQ(Dollars(out.student[1].yearly_savings), 18246);
  EXPECT_EQ(Dollars(out.total.lump_sum_now), 114111);
  // 9,151.24 and 18,246.26 to the cent: 27,397.50, which rounds up.
  EXPECT_EQ(out.total.yearly_savings, 27397.5f);
  EXPECT_EQ(Dollars(out.total.yearly_savings), 27398);
  EXPECT_EQ(Dollars(out.total.fund_today), 154111);
}

TEST(EducationFunding, NoGrowthAndStudentAlreadyAtCollegeAge) {
  {
    SCOPED_TRACE("r 0 (tax bracket 100%): costs are not discounted, savings spread evenly");
    const StudentFunding f = ComputeStudent({"", 10, 18, 4, 10000, 0}, 6, AfterTaxRate(100, 10));
    EXPECT_EQ(Dollars(f.fund_needed), 69725);
    EXPECT_EQ(f.total_cost, f.fund_needed);
    EXPECT_EQ(Dollars(f.yearly_savings), 8716);
    EXPECT_EQ(f.lump_sum_now, f.shortfall);
  }
  {
    SCOPED_TRACE("a = b = 18 at 7.5%: nothing to go, the lump sum is due now, no yearly savings");
    const StudentFunding f = ComputeStudent({"", 18, 18, 4, 10000, 0}, 6, 7.5f);
    EXPECT_EQ(f.years_to_go, 0);
    EXPECT_EQ(Dollars(f.total_cost), 43746);
    EXPECT_EQ(Dollars(f.shortfall), 39171);
    EXPECT_EQ(f.lump_sum_now, f.shortfall);
    EXPECT_EQ(f.due_now, f.shortfall);
    EXPECT_EQ(f.yearly_savings, 0);
    EXPECT_EQ(f.monthly_savings, 0);
  }
  {
    SCOPED_TRACE("past college age: no years to go rather than negative ones");
    EXPECT_EQ(ComputeStudent({"", 21, 18, 2, 10000, 0}, 6, 7.5f).years_to_go, 0);
  }
}

// Yearly savings for a shortfall of $10,000 (one year of college at $10,000,
// costs not rising, nothing saved) over the years to go, worked by hand:
// SF x (r/100) / ((1+r/100)^n - 1) for every rate above -100% but 0, and
// SF / n at 0.
TEST(EducationFunding, YearlySavingsAtEveryRate) {
  const struct {
    float r, age;
    double yearly, due_now;
  } cases[] = {
      {7.5f, 8, 707, 0},     // 750 / (1.075^10 - 1) = 706.86
      {0, 8, 1000, 0},       // 10,000 / 10
      {-1.5f, 8, 1069, 0},   // 150 / (1 - 0.985^10) = 1,069.37: more than 10,000 / 10
      {-50, 8, 5005, 0},     // 5,000 / (1 - 0.5^10) = 5,004.89
      {7.5f, 17, 10000, 0},  // exactly a year to go: one saving, at its end
      {7.5f, 17.5f, 0, 9645},  // half a year: 10,000 / 1.075^0.5 = 9,644.97, due now
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.r << " " << c.age);
    EducationPlan plan;
    plan.students[0] = {"", c.age, 18, 1, 10000, 0};
    const EducationFunding out = ComputeEducation(plan, c.r);
    EXPECT_EQ(Dollars(out.student[0].shortfall), 10000);
    EXPECT_EQ(Dollars(out.student[0].yearly_savings), c.yearly);
    EXPECT_EQ(Dollars(out.student[0].due_now), c.due_now);
    EXPECT_EQ(Dollars(out.total.yearly_savings), c.yearly);  // due now stays out of the yearly total
    EXPECT_EQ(Dollars(out.total.due_now), c.due_now);
  }
}

// A student due now beside one saving yearly: the yearly total is the yearly
// savings alone, the lump sum total holds both.
TEST(EducationFunding, DueNowApartFromTheYearlyTotals) {
  EducationPlan plan = SamplePlan();
  plan.students[2] = {"ZOE", 18, 18, 4, 10000, 0};
  const EducationFunding out = ComputeEducation(plan, 7.5f);
  EXPECT_EQ(Dollars(out.total.yearly_savings), 25806);  // ANNA 8,460 and TOM 17,345 as before
  EXPECT_EQ(Dollars(out.total.due_now), 39171);
  EXPECT_EQ(Dollars(out.total.lump_sum_now), 142349);  // 103,178.50 + 39,170.6x
}

// Each student to the cent as the total adds it: one student totals to
// itself. A yearly cost of $1,000.497 (one year of college, due now) is
// $1,000.50 to the cent, which prints as $1,001 for the student and the
// total alike.
TEST(EducationFunding, OneStudentTotalsToItself) {
  EducationPlan plan;
  plan.students[1] = {"", 18, 18, 1, 1000.497f, 0};
  const EducationFunding out = ComputeEducation(plan, 7.5f);
  for (float StudentFunding::*m : {&StudentFunding::total_cost, &StudentFunding::fund_needed,
                                   &StudentFunding::lump_sum_now, &StudentFunding::due_now}) {
    EXPECT_EQ(out.student[1].*m, 1000.5f);
    EXPECT_EQ(out.total.*m, out.student[1].*m);
  }
}

TEST(EducationFunding, YearsOfCollegeCutToWholeOnLoad) {
  EducationPlan plan = SamplePlan();
  plan.students[0].years_of_college = 2.5f;
  plan.students[1].years_of_college = 0.9f;
  CutYearsOfCollege(plan);
  EXPECT_EQ(plan.students[0].years_of_college, 2);
  EXPECT_EQ(plan.students[1].years_of_college, 0);
}

TEST(EducationFunding, StudentWithoutCostTakesNoPartAndSavingsCanCoverAll) {
  EducationPlan plan = SamplePlan();
  plan.students[1].yearly_cost = 0;                // TOM left out
  plan.students[2] = {"RICH", 10, 18, 4, 1000, 1e6f};  // saved more than enough
  const EducationFunding out = ComputeEducation(plan, 7.5f);
  const StudentFunding none;
  EXPECT_EQ(out.student[1].total_cost, none.total_cost);
  EXPECT_EQ(out.student[1].fund_today, 0);
  EXPECT_EQ(out.student[2].shortfall, 0);
  EXPECT_EQ(out.student[2].lump_sum_now, 0);
  EXPECT_EQ(out.student[2].yearly_savings, 0);
  EXPECT_GT(out.student[2].fund_today, 0);  // before savings
  EXPECT_NEAR(out.total.lump_sum_now, out.student[0].lump_sum_now, 0.005);
  EXPECT_NEAR(out.total.fund_today, D(out.student[0].fund_today) + D(out.student[2].fund_today), 0.01);
}

TEST(EducationFunding, FractionalYearsAndCounts) {
  // Half a year to go: a real power, and under a year the lump sum is paid.
  const StudentFunding half = ComputeStudent({"", 17.5f, 18, 2.9f, 10000, 0}, 6, 7.5f);
  EXPECT_EQ(half.years_to_go, 0.5f);
  EXPECT_EQ(half.first_year_cost, StoreReal(10000 * std::pow(1.06, 0.5)));
  EXPECT_EQ(half.due_now, half.lump_sum_now);
  EXPECT_EQ(half.yearly_savings, 0);
  // 2.9 years of college count as 2 whole years.
  EXPECT_EQ(half.total_cost, StoreReal(D(half.first_year_cost) * 2.06));
  // No years of college left: nothing to fund.
  const StudentFunding none = ComputeStudent({"", 10, 18, 0, 10000, 500}, 6, 7.5f);
  EXPECT_EQ(none.total_cost, 0);
  EXPECT_EQ(none.shortfall, 0);
  EXPECT_EQ(none.yearly_savings, 0);
}

TEST(EducationFunding, ExtremeInputsGiveFiniteFigures) {
  const struct {
    const char* what;
    Student s;
    float e, r;
  } cases[] = {
      {"huge cost", {"", 0, 18, 4, 3e38f, 0}, 6, 7.5f},
      {"huge years of college", {"", 10, 18, 1e9f, 20000, 0}, 6, 7.5f},
      {"huge years to go", {"", -1e30f, 18, 4, 20000, 100}, 6, 7.5f},
      {"negative rate", {"", 8, 18, 4, 20000, 10000}, 6, -5},
      {"rate of -100%", {"", 8, 18, 4, 20000, 10000}, 6, -100},
      {"rate below -100%", {"", 8, 18, 4, 20000, 10000}, 6, -150},
      {"negative cost inflation", {"", 8, 18, 4, 20000, 0}, -200, 7.5f},
      {"rate too small to grow", {"", 8, 18, 4, 20000, 0}, 6, 1e-44f},
      {"huge rate", {"", 8, 18, 4, 20000, 10}, 6, 3e38f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const StudentFunding f = ComputeStudent(c.s, c.e, c.r);
    for (float v : {f.years_to_go, f.first_year_cost, f.total_cost, f.fund_needed, f.savings_then, f.shortfall,
                    f.lump_sum_now, f.yearly_savings, f.monthly_savings, f.fund_today})
      EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_GE(f.shortfall, 0);
  }
  // A rate too small to make any growth in a double spreads the shortfall
  // evenly, as at 0, instead of dividing by nothing.
  const StudentFunding tiny = ComputeStudent({"", 8, 18, 4, 20000, 0}, 6, 1e-44f);
  EXPECT_EQ(tiny.yearly_savings, StoreReal(D(tiny.shortfall) / 10));
  // A loss of 100% a year leaves nothing to grow: savings then are 0.
  EXPECT_EQ(ComputeStudent({"", 8, 18, 4, 20000, 10000}, 6, -100).savings_then, 0);
}

}  // namespace
}  // namespace kovex
