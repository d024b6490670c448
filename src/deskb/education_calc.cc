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
    // No year to save in: the lump sum is due now.
    f.due_now = f.lump_sum_now;
  } else if (growth == 1) {
    // No growth (a rate of 0, or one too small to make any in a double):
    // the shortfall spread evenly, where the formula below tends as r goes
    // to 0.
    f.yearly_savings = StoreReal(D(f.shortfall) / D(n));
  } else {
    // The savings at the end of each year, grown at r, make the shortfall,
    // for a loss as for a gain: at a loss more is saved than reaches
    // college. (At -100% or below no fund lasts to pay the costs and the
    // shortfall is already held at the largest real.)
    f.yearly_savings = StoreReal(D(f.shortfall) * (D(r) / 100) / (growth - 1));
  }
  f.monthly_savings = StoreReal(D(f.yearly_savings) / 12);
  f.fund_today = StoreReal(D(f.fund_needed) / growth);
  return f;
}

namespace {

// The money figures of a student, each a sum of money to the cent.
constexpr float StudentFunding::*kMoney[] = {
    &StudentFunding::first_year_cost, &StudentFunding::total_cost,     &StudentFunding::fund_needed,
    &StudentFunding::savings_then,    &StudentFunding::shortfall,      &StudentFunding::lump_sum_now,
    &StudentFunding::yearly_savings,  &StudentFunding::monthly_savings, &StudentFunding::fund_today,
    &StudentFunding::due_now,
};

}  // namespace

EducationFunding ComputeEducation(const EducationPlan& plan, float r) {
  EducationFunding out;
  StudentFunding& t = out.total;
  for (int i = 0; i < kStudents; ++i) {
    StudentFunding f = ComputeStudent(plan.students[i], plan.cost_inflation, r);
    // Each student to the cent, as the total adds it, so that the total
    // agrees with the figures it adds (9,151.24 and 18,246.26 make
    // 27,397.50, which prints as 27,398) and one student totals to itself.
    for (float StudentFunding::*m : kMoney) {
      f.*m = StoreReal(std::round(D(f.*m) * 100) / 100);
      t.*m = StoreReal(D(t.*m) + D(f.*m));
    }
    out.student[i] = f;
  }
  return out;
}

void CutYearsOfCollege(EducationPlan& plan) {
  for (Student& s : plan.students) s.years_of_college = std::trunc(s.years_of_college);
}

EducationPlan SamplePlan() {
  EducationPlan p;
  p.cost_inflation = 6;
  p.students[0] = {"ANNA", 8, 18, 4, 20000, 10000};
  p.students[1] = {"TOM", 15, 18, 4, 20000, 30000};
  return p;
}

}  // namespace kovex
