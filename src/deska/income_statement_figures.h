// The income and expense figures of module 2: the four yearly incomes B(1)
// to B(4), the eighteen yearly expenses C(1) to C(18), their totals, the
// computed social security tax and the sample figures of demonstration mode.
#pragma once

#include <array>
#include <cstddef>

namespace kovex {

struct IncomeExpense {
  std::array<float, 4> b{};   // B(1) to B(4) at indexes 0 to 3
  std::array<float, 18> c{};  // C(1) to C(18) at indexes 0 to 17

  float& B(int n) { return b[static_cast<std::size_t>(n - 1)]; }
  float& C(int n) { return c[static_cast<std::size_t>(n - 1)]; }
  float B(int n) const { return b[static_cast<std::size_t>(n - 1)]; }
  float C(int n) const { return c[static_cast<std::size_t>(n - 1)]; }
  // The 22 items in page order: B(1) to B(4), then C(1) to C(18).
  float& Item(int index) { return index < 4 ? b[static_cast<std::size_t>(index)] : c[static_cast<std::size_t>(index - 4)]; }
};

struct IncomeTotals {
  float total_yearly_income = 0;
  float total_housing = 0;
  float total_transportation = 0;
  float total_yearly_expenses = 0;
  float emergency_fund_guideline = 0;
};

// A yearly investment income of zero is held and stored as the 32-bit real
// nearest to 1E-7 (bytes 95 BF D6 33) once the income page has been passed;
// every picture shows it as 0.
inline constexpr float kZeroInvestmentIncome = 1E-7f;

// With mode flag 0 or less, the sample items
// and the sample total yearly expenses (101000); otherwise nothing.
void LoadSampleIncomeFigures(float mode_flag, IncomeExpense& items, IncomeTotals& totals);

// B(1) + B(2) + B(3) + B(4), left to right.
float TotalYearlyIncome(const IncomeExpense& items);
// C(2) to C(7), and C(8) to C(11), left to right.
float TotalHousing(const IncomeExpense& items);
float TotalTransportation(const IncomeExpense& items);

// Three months of the yearly expenses: expenses x 3 / 12, each step a float.
float EmergencyFundGuideline(float total_yearly_expenses);

// What the yearly income leaves after the yearly expenses (below 0 a
// shortage): the undistributed income the summary and the statement show.
float Undistributed(const IncomeTotals& totals);

// The totals that the summary screen and the printed statement show beside
// the items, worked out from them whenever the summary is shown: total
// yearly income, total housing and total transportation, in this order.
void ComputeShownIncomeTotals(const IncomeExpense& items, IncomeTotals& totals);

// The shown totals, then the total yearly expenses (housing +
// transportation + C(1) + C(12) ... C(18)) and the emergency fund guideline
// (expenses x 3 / 12), in this order, every step a float.
void ComputeIncomeTotals(const IncomeExpense& items, IncomeTotals& totals);

// The social security tax of one salary: 7.65 % capped at 4085.1, plus for a
// salary above 53400 1.45 % less 774.3, capped at 1038.2.
struct SalaryTax {
  float base_part = 0;
  float extra_part = 0;
};
SalaryTax SalarySocialSecurity(float salary);
// base of B(1) + base of B(2) + extra of B(1) + extra of B(2).
float ComputeSocialSecurity(float salary, float spouse_salary);

// C(16): above 1 replaces, 0 (Return) takes the computed amount, 1 zeroes,
// anything else keeps.
float ApplySocialSecurityAnswer(float current, float computed, float answer);

}  // namespace kovex
