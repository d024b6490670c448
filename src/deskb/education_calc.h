// The arithmetic of education expense planning: for each of up to four
// students, what college will cost when it starts, the fund needed then, what
// the savings already set aside will have grown to, and the lump sum now or
// the yearly savings that make up the shortfall; and the totals over the
// students who take part. Pure functions over plain structs of 32-bit reals.
//
// Every figure is a float. A figure's formula is evaluated in double from
// the stored figures and rounded to float where its result is stored, and no
// infinity or NaN is ever stored.
#pragma once

#include <array>
#include <string>

namespace kovex {

inline constexpr int kStudents = 4;

// What the user enters for one student, G(1) to G(6).
struct Student {
  std::string name;            // G(1), at most 12 bytes of printable text
  float current_age = 0;       // G(2), a
  float college_age = 0;       // G(3), b: age when college starts
  float years_of_college = 0;  // G(4), y: years of college remaining
  float yearly_cost = 0;       // G(5), c: tuition, room and board, today's dollars
  float saved = 0;             // G(6), S0: amount already saved

  // A student with no yearly cost takes no part in the plan.
  bool TakesPart() const { return yearly_cost != 0; }
  bool operator==(const Student&) const = default;
};

// Everything module 5 keeps in its data file.
struct EducationPlan {
  float cost_inflation = 0;  // G(0), e: yearly rise of education costs, percent
  std::array<Student, kStudents> students;
  bool operator==(const EducationPlan&) const = default;
};

// The computed figures of one student (all 0 for one who takes no part), or
// of the totals over the students (the years to go then stay 0).
struct StudentFunding {
  float years_to_go = 0;      // n = max(0, b - a)
  float first_year_cost = 0;  // C1 = c x (1+e/100)^n
  float total_cost = 0;       // TC: the m yearly costs from C1 on, rising at e
  float fund_needed = 0;      // FN: what pays those costs, when college starts
  float savings_then = 0;     // FS = S0 x (1+r/100)^n
  float shortfall = 0;        // SF = max(0, FN - FS)
  float lump_sum_now = 0;     // LS = SF / (1+r/100)^n
  float yearly_savings = 0;   // YS: 0 with less than a year to go
  float monthly_savings = 0;  // MS = YS / 12
  float fund_today = 0;       // GF = FN / (1+r/100)^n, before savings
  // With less than a year to go there are no yearly savings: the lump sum
  // is due now, and stands here apart from the yearly figures.
  float due_now = 0;
  // True for a student with less than a year to go.
  bool DueNow() const { return years_to_go < 1; }
};

struct EducationFunding {
  // Each student's money figures to the cent, as the totals add them.
  std::array<StudentFunding, kStudents> student;
  StudentFunding total;  // sums of the students' figures
};

// The figures of one student at education cost inflation e and after-tax
// rate r (percent).
StudentFunding ComputeStudent(const Student& s, float e, float r);

// Every student who takes part, and the totals.

EducationFunding ComputeEducation(const EducationPlan& plan, float after_tax_rate);

// The years of college cut to their whole part, as the arithmetic counts
// them (a plan saved before they were cut where typed).
void CutYearsOfCollege(EducationPlan& plan);

// The sample plan of demonstration mode: two students, at 6% cost inflation.
EducationPlan SamplePlan();

// The sample economic assumptions of demonstration mode (those of the
// economic assumptions module): yield 10%, inflation 5%, tax bracket 35%.
inline constexpr float kSampleYield = 10;
inline constexpr float kSampleInflation = 5;
inline constexpr float kSampleTaxBracket = 35;

}  // namespace kovex
