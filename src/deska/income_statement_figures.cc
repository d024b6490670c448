// Module 2 arithmetic: totals, social security and the sample figures.
#include "deska/income_statement_figures.h"

#include "common/answers.h"

namespace kovex {

void LoadSampleIncomeFigures(float mode_flag, IncomeExpense& items, IncomeTotals& totals) {
  if (mode_flag > 0) return;
  items.b = {60000, 32000, 12000, 9000};
  items.c = {7840, 19000, 3960, 1000, 600, 1000, 1000, 6000, 3000,
             500,  2000,  6000, 3000, 5000, 8000, 3600, 26000, 3500};
  totals.total_yearly_expenses = 101000;
}

float TotalYearlyIncome(const IncomeExpense& it) {
  float t = it.B(1);
  t = t + it.B(2);
  t = t + it.B(3);
  t = t + it.B(4);
  return t;
}

float TotalHousing(const IncomeExpense& it) {
  float t = it.C(2);
  for (int n = 3; n <= 7; ++n) t = t + it.C(n);
  return t;
}

float TotalTransportation(const IncomeExpense& it) {
  float t = it.C(8);
  for (int n = 9; n <= 11; ++n) t = t + it.C(n);
  return t;
}

float EmergencyFundGuideline(float total_yearly_expenses) {
  float three_months = total_yearly_expenses * 3.0f;
  return three_months / 12.0f;
}

void ComputeShownIncomeTotals(const IncomeExpense& it, IncomeTotals& t) {
  t.total_yearly_income = TotalYearlyIncome(it);
  t.total_housing = TotalHousing(it);
  t.total_transportation = TotalTransportation(it);
}

void ComputeIncomeTotals(const IncomeExpense& it, IncomeTotals& t) {
  ComputeShownIncomeTotals(it, t);
  float e = t.total_housing;
  e = e + t.total_transportation;
  e = e + it.C(1);
  for (int n = 12; n <= 18; ++n) e = e + it.C(n);
  t.total_yearly_expenses = e;
  t.emergency_fund_guideline = EmergencyFundGuideline(t.total_yearly_expenses);
}

SalaryTax SalarySocialSecurity(float salary) {
  SalaryTax s;
  s.extra_part = 0;
  s.base_part = salary * 0.0765f;
  if (s.base_part > 4085.1f) s.base_part = 4085.1f;
  if (salary > 53400.0f) {
    float share = salary * 0.0145f;
    s.extra_part = share + -774.3f;
    if (s.extra_part > 1038.2f) s.extra_part = 1038.2f;
  }
  return s;
}

float ComputeSocialSecurity(float salary, float spouse_salary) {
  SalaryTax a = SalarySocialSecurity(salary);
  SalaryTax b = SalarySocialSecurity(spouse_salary);
  float t = a.base_part;
  t = t + b.base_part;
  t = t + a.extra_part;
  t = t + b.extra_part;
  return t;
}

float ApplySocialSecurityAnswer(float current, float computed, float answer) {
  ApplyAnswerOrDefault(answer, computed, current);
  return current;
}

}  // namespace kovex
