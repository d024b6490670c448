/*
 * Checks the module's arithmetic without any screen or file: the social security tax and its
 * answer rule, the totals from the sample figures, and the float rounding that the results depend
 * on. Expected values are worked out by hand for the tax, and compared exactly wherever the steps
 * give an exact float.
 */
#include "deska/income_statement_figures.h"

#include <gtest/gtest.h>

#include <bit>

namespace kovex {
namespace {

// The salaries sit on, just above and far above the 53400 threshold, so a wrong comparison or a
// missing cap changes at least one total.
TEST(SocialSecurity, CasesFromSalaries) {
  struct Case {
    float salary, spouse;
    float total;
  } cases[] = {
      {60000, 32000, 6628.8f},  // 4085.1 + 2448 + 95.7
      {53400, 0, 4085.1f},      // the threshold itself has no extra part
      {54000, 0, 4093.8f},      // just above: 1.45% of the 600 over it, 8.70
      {53500, 0, 4086.55f},     // 1.45% of 100
      {200000, 0, 5123.3f},     // both caps
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.salary);
    EXPECT_FLOAT_EQ(ComputeSocialSecurity(c.salary, c.spouse), c.total);
  }
  SalaryTax at_threshold = SalarySocialSecurity(53400);
  EXPECT_FLOAT_EQ(at_threshold.base_part, 4085.1f);
  EXPECT_EQ(at_threshold.extra_part, 0);
  SalaryTax high = SalarySocialSecurity(200000);
  EXPECT_FLOAT_EQ(high.base_part, 4085.1f);
  EXPECT_EQ(high.extra_part, 1038.2f);
  SalaryTax spouse = SalarySocialSecurity(32000);
  EXPECT_EQ(spouse.base_part, 2448.0f);
  EXPECT_EQ(spouse.extra_part, 0);
  // Subtracting 774.3 from 870 leaves the rounding error of the larger numbers in a small result,
  // so a fixed tolerance is used here.
  EXPECT_NEAR(SalarySocialSecurity(60000).extra_part, 95.7f, 0.001f);
}

// The stored amount is 700, so a result of 700 marks an answer that was ignored.
TEST(SocialSecurityAnswer, RuleAsOneTable) {
  // C(16): Return takes the computed amount.
  struct SsCase {
    float answer, result;
  } ss[] = {{2, 2}, {0, 6628.8f}, {1, 0}, {0.5f, 700}, {-200, 700}};
  for (const SsCase& c : ss) {
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(ApplySocialSecurityAnswer(700, 6628.8f, c.answer), c.result);
  }
}

// The expense total is checked twice: first as the load sets it, then as summed from the items,
// 26560 + 11500 + 7840 + 55100. This ties the fixed 101000 to the sample amounts.
TEST(IncomeTotals, SampleFigures) {
  IncomeExpense items;
  IncomeTotals totals;
  LoadSampleIncomeFigures(0, items, totals);
  EXPECT_EQ(totals.total_yearly_expenses, 101000);
  ComputeIncomeTotals(items, totals);
  EXPECT_EQ(totals.total_yearly_income, 113000);
  EXPECT_EQ(totals.total_housing, 26560);
  EXPECT_EQ(totals.total_transportation, 11500);
  EXPECT_EQ(totals.total_yearly_expenses, 101000);  // the sum of the items
  EXPECT_EQ(totals.emergency_fund_guideline, 25250);
}

// Mode 4 must leave both items and totals untouched, while -1 loads the samples just as 0 does.
TEST(IncomeTotals, SamplesOnlyInDemonstrationMode) {
  IncomeExpense items;
  items.B(1) = 5;
  IncomeTotals totals;
  LoadSampleIncomeFigures(4, items, totals);
  EXPECT_EQ(items.B(1), 5);
  EXPECT_EQ(totals.total_yearly_expenses, 0);
  LoadSampleIncomeFigures(-1, items, totals);
  EXPECT_EQ(items.B(1), 60000);
}

// Three times 16777215 is 50331645, which a float can only hold as 50331644, so the order of the
// steps matters at this size.
TEST(IncomeTotals, GuidelineMultipliesBeforeDividing) {
  IncomeExpense items;
  items.C(1) = 16777215;  // x 3 rounds in a float before the division
  IncomeTotals totals;
  ComputeIncomeTotals(items, totals);
  float three = 16777215.0f * 3.0f;
  EXPECT_EQ(totals.emergency_fund_guideline, three / 12.0f);
}

// Compares bits, not values, because this pattern is what the data file stores.
TEST(InvestmentIncome, ZeroIsStoredAsTheRealNearestToOneTenMillionth) {
  EXPECT_EQ(std::bit_cast<uint32_t>(kZeroInvestmentIncome), 0x33D6BF95u);
}

}  // namespace
}  // namespace kovex
