// The balance-sheet totals step on the sample balance sheet and at its edges.
#include "deska/balance_sheet_totals.h"

#include "deska/deska_figures.h"
#include "deska/deska_fixture.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kovex {
namespace {

using namespace ::kovex::testing;


// DESKA's figures that the step reads and sets, with short names.
struct Econ : Figures {
  Econ() { f1 = 10, f2 = 5, f3 = 35, f4 = 20000, actual = -7, b3 = 12000; }
};

// The step on the sheet `s` with the yearly expenses of module 2; the totals
// come back in `t`, the sheet (with its IRA/Keogh/pension sum) in `s`.
void Step(BalanceSheet& s, BalanceSheetTotals& t, Econ& e, float expenses) {
  e.all.balance_sheet = s;
  e.all.income_totals.total_yearly_expenses = expenses;
  BalanceSheetTotalsStep(e.all);
  s = e.all.balance_sheet;
  t = e.all.balance_totals;
}

BalanceSheet Samples() {
  BalanceSheet s;
  std::string date;
  LoadBalanceSheetSamples(0, s, date);
  return s;
}

TEST(BalanceSheetTotals, SampleBalanceSheet) {
  BalanceSheet s = Samples();
  BalanceSheetTotals t;
  Econ e;
  Step(s, t, e, 101000);
  EXPECT_EQ(t.total_cash_assets, 59200);
  EXPECT_EQ(t.total_investment_assets, 114000);
  EXPECT_EQ(s.ira_keogh_pension_assets, 311000);
  EXPECT_EQ(t.insurance_and_pension_assets, 323000);
  EXPECT_EQ(t.total_fixed_assets, 579000);
  EXPECT_EQ(t.total_other_assets, 365000);
  EXPECT_EQ(t.total_personal_assets, 1440200);
  EXPECT_EQ(t.installment_loans, 76000);
  EXPECT_EQ(t.total_liabilities, 422000);
  EXPECT_EQ(t.mortgage_balances, 134000);
  EXPECT_EQ(t.insurance_policy_loans, 2000);
  EXPECT_EQ(t.other_liabilities, 286000);
  EXPECT_EQ(t.cash_and_investment_assets, 173200);
  EXPECT_EQ(NetWorth(t), 1018200);
  EXPECT_EQ(e.assets, 173200);
  EXPECT_FLOAT_EQ(e.actual, 12000.0f * 100.0f / 173200.0f);
  EXPECT_EQ(e.after_tax, 6.5f);
  EXPECT_EQ(e.guideline, 25250);
}

TEST(BalanceSheetTotals, ActualRateKeptBelowOneDollarOfAssets) {
  for (float d1 : {0.0f, 0.5f}) {
    BalanceSheet s;
    s.d1 = d1;
    BalanceSheetTotals t;
    Econ e;
    Step(s, t, e, 0);
    EXPECT_EQ(e.actual, -7) << d1;
  }
  BalanceSheet s;
  s.d6 = 1;
  BalanceSheetTotals t;
  Econ e;
  Step(s, t, e, 0);
  EXPECT_EQ(e.actual, 1200000);  // no cap here: the summary of module 4 applies it
}

TEST(BalanceSheetTotals, AfterTaxRateAndGuideline) {
  struct Case {
    float f1, f3, after_tax;
  } cases[] = {{8, 25, 6}, {10, 100, 0}, {10, 0, 10}, {0, 35, 0}};
  for (const Case& c : cases) {
    BalanceSheet s;
    BalanceSheetTotals t;
    Econ e;
    e.f1 = c.f1;
    e.f3 = c.f3;
    Step(s, t, e, 1000);
    EXPECT_FLOAT_EQ(e.after_tax, c.after_tax) << c.f1 << " " << c.f3;
    EXPECT_EQ(e.guideline, 250);
  }
}

TEST(BalanceSheetTotals, LiabilitiesAboveAssetsGiveNegativeNetWorth) {
  BalanceSheet s;
  s.d1 = 1000;
  s.e9 = 5000;
  BalanceSheetTotals t;
  Econ e;
  Step(s, t, e, 0);
  EXPECT_EQ(NetWorth(t), -4000);
  EXPECT_EQ(t.other_liabilities, 5000);
}

// Figures near the largest float add up past it: every total is held at the
// largest float of its sign, never infinity or NaN (which would be shown as
// "%NAN" and saved into the shared files).
TEST(BalanceSheetTotals, FiguresPastTheLargestFloatAreHeldFinite) {
  BalanceSheet s;
  s.d1 = s.d2 = 3.4e38f;
  s.e1 = s.e2 = -3.4e38f;
  s.e4 = 3.4e38f;
  BalanceSheetTotals t;
  Econ e;
  e.b3 = 3.4e38f;
  e.f1 = 3.4e38f;
  e.f3 = -3.4e38f;
  Step(s, t, e, 3.4e38f);
  for (float v : {t.total_cash_assets, t.total_personal_assets, t.total_liabilities, t.mortgage_balances,
                  t.other_liabilities, NetWorth(t), e.actual, e.after_tax, e.guideline}) {
    EXPECT_TRUE(std::isfinite(v)) << v;
  }
  EXPECT_EQ(t.total_cash_assets, FLT_MAX);
  EXPECT_EQ(t.mortgage_balances, -FLT_MAX);
  EXPECT_EQ(e.after_tax, FLT_MAX);
}

}  // namespace
}  // namespace kovex
