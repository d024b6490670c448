// Education funding figures.
#include "deskb/education_calc.h"

#include <algorithm>
#include <cmath>

#include "common/real_math.h"

namespace kovex {

StudentFunding ComputeStudent(const Student& s, float e, float r) {
  StudentFunding f;
  if (!s.TakesPart()) return f;
  // A student already at or past college age has no years to go.
  f.years_to_go = StoreReal(std::max(0.0, D(s.college_age) - D(s.current_age)));
  const float n = f.years_to_go;
  f.first_year_cost = StoreReal(D(s.yearly_cost) * Growth(e, n));
  // The yearly costs undiscounted are their present value at a rate of 0.
  f.total_cost = StoreReal(PresentValue(f.first_year_cost, e, 0, s.years_of_college));
  f.fund_needed = StoreReal(PresentValue(f.first_year_cost, e, r, s.years_of_college));
  const double growth = Growth(r, n);
  f.savings_then = StoreReal(D(s.saved) * growth);
  f.shortfall = StoreReal(std::max(0.0, D(f.fund_needed) - D(f.savings_then)));
  // Discounting over the years to go; a rate of -100% or below leaves no
  // discount factor, and the quotient is then held at the largest real.
  f.lump_sum_now = StoreReal(D(f.shortfall) / growth);
  if (n < 1) {
    f.yearly_savings = f.lump_sum_now;
  } else if (r > 0 && growth > 1) {
    f.yearly_savings = StoreReal(D(f.shortfall) * (D(r) / 100) / (growth - 1));
  } else {
    // No growth (or a rate too small to make any in a double): the shortfall
    // spread evenly, which is also where the formula above tends as r goes
    // to 0.
    f.yearly_savings = StoreReal(D(f.shortfall) / D(n));
  }
  f.monthly_savings = StoreReal(D(f.yearly_savings) / 12);
  f.fund_today = StoreReal(D(f.fund_needed) / growth);
  return f;
}

namespace {

// A total adds the students' figures as sums of money, each to the cent, so
// that it agrees with the figures it adds to the cent as well (9,151.24 and
// 18,246.26 make 27,397.50, which prints as 27,398) instead of differing
// from their sum by the thousandths that each one carries.
float Sum(float total, float figure) {
  return StoreReal(D(total) + std::round(D(figure) * 100) / 100);
}

}  // namespace

EducationFunding ComputeEducation(const EducationPlan& plan, float r) {
  EducationFunding out;
  StudentFunding& t = out.total;
  for (int i = 0; i < kStudents; ++i) {
    const StudentFunding f = ComputeStudent(plan.students[i], plan.cost_inflation, r);
    out.student[i] = f;
    t.first_year_cost = Sum(t.first_year_cost, f.first_year_cost);
    t.total_cost = Sum(t.total_cost, f.total_cost);
    t.fund_needed = Sum(t.fund_needed, f.fund_needed);
    t.savings_then = Sum(t.savings_then, f.savings_then);
    t.shortfall = Sum(t.shortfall, f.shortfall);
    t.lump_sum_now = Sum(t.lump_sum_now, f.lump_sum_now);
    t.yearly_savings = Sum(t.yearly_savings, f.yearly_savings);
    t.monthly_savings = Sum(t.monthly_savings, f.monthly_savings);
    t.fund_today = Sum(t.fund_today, f.fund_today);
  }
  return out;
}

EducationPlan SamplePlan() {
  EducationPlan p;
  p.cost_inflation = 6;
  p.students[0] = {"ANNA", 8, 18, 4, 20000, 10000};
  p.students[1] = {"TOM", 15, 18, 4, 20000, 30000};
  return p;
}

}  // namespace kovex
