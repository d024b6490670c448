// Module 2 arithmetic: totals, social security and the sample figures.
#include "deska/income_statement_figures.h"

#include "common/answers.h"
#include "common/real_math.h"

namespace kovex {

void LoadSampleIncomeFigures(float mode_flag, IncomeExpense& items, IncomeTotals& totals) {
  if (mode_flag > 0) return;
  items.b = {60000, 32000, 12000, 9000};
  items.c = {7840, 19000, 3960, 1000, 600, 1000, 1000, 6000, 3000,
             500,  2000,  6000, 3000, 5000, 8000, 3600, 26000, 3500};
  // Equals the sum of the eighteen amounts above. It is set here because the summary start does
  // not compute expenses in mode 0, so changing a sample expense means changing this too.
  totals.total_yearly_expenses = 101000;
}

float TotalYearlyIncome(const IncomeExpense& it) {
  return SumOf({it.B(1), it.B(2), it.B(3), it.B(4)});
}

// Every partial sum is stored back as a float, so the order of additions is part of the result.
// The samples give 26560.
float TotalHousing(const IncomeExpense& it) {
  float t = it.C(2);
  for (int n = 3; n <= 7; ++n) t = StoreReal(D(t) + D(it.C(n)));
  return t;
}

float TotalTransportation(const IncomeExpense& it) {
  float t = it.C(8);
  for (int n = 9; n <= 11; ++n) t = StoreReal(D(t) + D(it.C(n)));
  return t;
}

// Multiplies before dividing: 101000 becomes 303000 and then 25250. With large amounts the
// rounding of the first step can show in the result, so the steps should not be merged.
float EmergencyFundGuideline(float total_yearly_expenses) {
  float three_months = StoreReal(D(total_yearly_expenses) * 3);
  return StoreReal(D(three_months) / 12);
}

float Undistributed(const IncomeTotals& t) {
  return StoreReal(D(t.total_yearly_income) - D(t.total_yearly_expenses));
}

void ComputeShownIncomeTotals(const IncomeExpense& it, IncomeTotals& t) {
  t.total_yearly_income = TotalYearlyIncome(it);
  t.total_housing = TotalHousing(it);
  t.total_transportation = TotalTransportation(it);
}

void ComputeIncomeTotals(const IncomeExpense& it, IncomeTotals& t) {
  ComputeShownIncomeTotals(it, t);
  // Needs the housing and transportation totals just refreshed above. They already hold C(2) to
  // C(11), so adding C(1) here and C(12) to C(18) below counts each expense once.
  float e = SumOf({t.total_housing, t.total_transportation, it.C(1)});
  for (int n = 12; n <= 18; ++n) e = StoreReal(D(e) + D(it.C(n)));
  t.total_yearly_expenses = e;
  t.emergency_fund_guideline = EmergencyFundGuideline(t.total_yearly_expenses);
}

// At 53400 the base part reaches its cap, 53400 x 0.0765 = 4085.1, and 774.3 is 1.45 % of the same
// salary, so the extra part starts from zero there. For 60000 the base is capped at 4085.1 and the
// extra is 870 - 774.3 = 95.7.
SalaryTax SalarySocialSecurity(float salary) {
  SalaryTax s;
  s.extra_part = 0;
  s.base_part = StoreReal(D(salary) * D(0.0765f));
  if (s.base_part > 4085.1f) s.base_part = 4085.1f;
  if (salary > 53400.0f) {
    float share = StoreReal(D(salary) * D(0.0145f));
    s.extra_part = StoreReal(D(share) + D(-774.3f));
    if (s.extra_part > 1038.2f) s.extra_part = 1038.2f;
  }
  return s;
}

// The caps apply to each salary separately, not to the two together.
float ComputeSocialSecurity(float salary, float spouse_salary) {
  SalaryTax a = SalarySocialSecurity(salary);
  SalaryTax b = SalarySocialSecurity(spouse_salary);
  return SumOf({a.base_part, b.base_part, a.extra_part, b.extra_part});
}

// Changes its own copy of current and returns it, so the caller has to store the result.
float ApplySocialSecurityAnswer(float current, float computed, float answer) {
  ApplyAnswerOrDefault(answer, computed, current);
  return current;
}

}  // namespace kovex
