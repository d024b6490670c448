// Tests of the retirement funding arithmetic.
#include "deskc/retirement_calc.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "common/format.h"
#include "deskc/deskc_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Checks the retirement arithmetic three ways: against a worked example, against a plain yearly
// loop that Accumulate must match bit for bit, and against a table of edge cases. Each table case
// starts from WorkedExample, changes a few inputs, runs ComputeRetirement on the same struct and
// then checks the results stored there. Figures are compared either as rounded text or as exact
// floats; the exact comparisons build the expected value in double and round it once, as the
// calculation does. The remaining tests cover the projections shown during entry, the sample case
// and the clean-up of small results.
std::string Fixed(float v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  return buf;
}

// The net amount is calculated on request rather than stored, so it is called here along with the
// stored results. The check is needed beside the comparisons in the table, because an infinite
// figure would still pass an EXPECT_GT.
bool AllFinite(const RetirementFigures& f) {
  for (float v : {f.after_tax_rate, f.years_to_go, f.income_required, f.cash_at_retirement, f.ira_at_retirement,
                  f.pension_at_retirement, f.cash_earnings, f.ira_earnings, f.pension_earnings,
                  f.social_security_adjusted, f.other_benefit_adjusted, f.total_future_income, f.amount_to_fund,
                  f.total_to_have, f.lump_sum_now, f.yearly_additions, f.FutureNetAmount()})
    if (!std::isfinite(v)) return false;
  return true;
}

// Follows one case through the whole chain, from rates and years to the need, the balances, their
// earnings, the shortfall and the capital. When a formula changes, the first line that fails shows
// where the chain went off.
TEST(RetirementCalc, WorkedExampleToTheDollar) {
  RetirementFigures f = WorkedExample();
  ComputeRetirement(f);
  EXPECT_EQ(f.after_tax_rate, 7.5f);
  EXPECT_EQ(f.years_to_go, 20.0f);
  // 3000 a month at 5% inflation for 20 years: 3000 x 1.05^20 = 3000 x 2.6533.
  EXPECT_EQ(Fixed(f.income_required, 2), "7959.89");
  // Twenty years count 21 amounts, one at the start and one at each year end: 2000 x (1.075^21 -
  // 1) / 0.075.
  EXPECT_EQ(Fixed(Accumulate(2000, 7.5f, 20), 1), "95105.1");
  // 50000 x 1.075^20 = 212,392.6, plus the 95,105.1 of accumulated contributions.
  EXPECT_EQ(Fixed(f.cash_at_retirement, 1), "307497.7");
  EXPECT_EQ(Fixed(f.ira_at_retirement, 1), "194065.0");
  EXPECT_EQ(Fixed(f.pension_at_retirement, 1), "116090.5");
  // Earnings are a month's interest after tax, with the capital left whole: 307,497.7 x 7.5 /
  // 1200.
  EXPECT_EQ(Fixed(f.cash_earnings, 2), "1921.86");
  EXPECT_EQ(f.ira_after_tax_rate, 6.0f);
  // The balance grows at the full 8%, but its earnings are counted at the taxed rate of 6%:
  // 194,065.0 x 6 / 1200.
  EXPECT_EQ(Fixed(f.ira_earnings, 2), "970.33");
  EXPECT_EQ(f.pension_after_tax_rate, 5.25f);
  EXPECT_EQ(Fixed(f.pension_earnings, 2), "507.90");
  EXPECT_EQ(Fixed(f.social_security_adjusted, 2), "1806.11");
  EXPECT_EQ(f.other_benefit_adjusted, 500.0f);
  EXPECT_EQ(Fixed(f.total_future_income, 2), "5706.19");
  EXPECT_EQ(Fixed(f.amount_to_fund, 2), "2253.70");
  // The capital whose after-tax interest alone covers the shortfall: 2253.70 x 12 / 0.075. The
  // lump sum is that capital discounted over the 20 years, 360,592 / 4.24785.
  EXPECT_EQ(FormatPicture(f.total_to_have, "$##,###,###"), "$   360,592");
  EXPECT_EQ(FormatPicture(f.lump_sum_now, "$##,###,###"), "$    84,888");
  // The level amount, paid at each year end, that grows to the capital in 20 years: 360,592 x
  // 0.075 / (1.075^20 - 1). Unlike Accumulate, it counts no payment at the start.
  EXPECT_EQ(Fixed(f.yearly_additions, 1), "8326.9");
  EXPECT_EQ(Fixed(f.FutureNetAmount(), 2), "-2253.70");
}

// Inputs and results share one struct, so a second run starts with the first run's results in
// place. This guards against a step that reads an old result before setting it again.
TEST(RetirementCalc, RunningTwiceGivesTheSameResults) {
  RetirementFigures f = WorkedExample();
  ComputeRetirement(f);
  RetirementFigures g = f;
  ComputeRetirement(g);
  EXPECT_EQ(g.total_to_have, f.total_to_have);
  EXPECT_EQ(g.yearly_additions, f.yearly_additions);
  EXPECT_EQ(g.after_tax_rate, f.after_tax_rate);
}

TEST(RetirementCalc, AccumulateCountsWholeYearsOnly) {
  EXPECT_EQ(Accumulate(0, 7.5f, 20), 0.0f);
  EXPECT_EQ(Accumulate(2000, 7.5f, 20.5f), Accumulate(2000, 7.5f, 20));
  EXPECT_EQ(Accumulate(2000, 7.5f, 0.5f), 2000.0f);
  EXPECT_EQ(Accumulate(2000, 7.5f, -3), 2000.0f);
  EXPECT_EQ(Accumulate(1000, 0, 4), 5000.0f);  // t + 1 amounts
  // The first 1000 grows to 1100 and the year-end 1000 is added.
  EXPECT_EQ(Accumulate(1000, 10, 1), 2100.0f);
  // A loss of 100% a year or more leaves only the latest amount.
  EXPECT_EQ(Accumulate(1000, -150, 5), 1000.0f);
  // Any typed number of years ends, and stays finite.
  EXPECT_EQ(Accumulate(1, 0, 1e30f), 16777216.0f);
  EXPECT_TRUE(std::isfinite(Accumulate(1000, 50, 1e30f)));
}

// The accumulation as it was first written: one pass a year, up to 2^24
// passes, stopping when a pass changes nothing. Accumulate must give the
// same float, to the bit, on every input.
float YearlyLoop(float a, float q, float t) {
  // This also catches an amount of negative zero and returns plain zero, which matters because the
  // results are compared by their bits.
  if (a == 0) return 0;
  float factor = StoreReal(1 + D(q) / 100);
  if (factor <= 0) factor = 0;
  float balance = a;
  const uint64_t cap = uint64_t{1} << 24;
  uint64_t passes = 0;
  // The cap is tested before the cast, since converting a float such as 1e30 to a 64-bit integer
  // is undefined. The years are cut without the rounding to four decimals that Accumulate applies,
  // so the cases fed to this loop must keep away from spans like 19.99996, where the two would
  // count different years.
  if (t >= 1) passes = t >= static_cast<float>(cap) ? cap : static_cast<uint64_t>(t);
  for (uint64_t k = 1; k <= passes; ++k) {
    float next = StoreReal(D(balance) * D(factor) + D(a));
    // A pass depends on nothing but the balance, so once one pass changes nothing, no later pass
    // can.
    if (next == balance) break;
    balance = next;
  }
  return balance;
}

void ExpectSameAsYearlyLoop(float a, float q, float t) {
  // Comparing bits tells the two zeros apart and lets a NaN match itself, which a float comparison
  // would not. The hexfloat output prints the inputs exactly, so a failing case can be typed back
  // in.
  EXPECT_EQ(std::bit_cast<uint32_t>(Accumulate(a, q, t)), std::bit_cast<uint32_t>(YearlyLoop(a, q, t)))
      << std::hexfloat << "a " << a << ", q " << q << ", t " << t;
}

TEST(RetirementCalc, AccumulateGivesTheYearlyLoopsValueOnExtremeCases) {
  // Above 1, floats lie twice as far apart as just below it, so the smallest factor over 1 needs 2
  // * step. A q of one step gives 1 + 2^-24, a tie that rounds back to a factor of exactly 1.
  const float step = 100.0f / 16777216;  // q moving the factor by 2^-24 below 1
  const float never = 1e30f;             // years to go past the pass cap
  struct Case {
    float a, q, t;
  } cases[] = {
      {1.5f, 0, never},             // factor 1: the sum sits on a half step for a whole exponent
      {1000, 0, never},
      {3e7f, 0, never},
      {1.5f, 2 * step, never},      // factor just above 1: slow growth to the cap
      {1000, -step, never},         // just below 1: slow approach to the fixed point
      {1.5f, 4096 * step, never},   // the most changes of step per exponent
      {-1000, 3 * step, never},     // a negative amount mirrors a positive one
      {1e-45f, 0, never},           // the smallest float, through the subnormals
      {FLT_MAX, 0, never},          // held at the largest float
      {1000, step, 16777215},       // the last year before the cap
      {1000, 0, 16777218},           // past the cap (2^24 + 1 has no float)
      {2000, 7.5f, 20.5f},
      {1000, 1e30f, never},
      {1000, -100, never},
      {1000, 50, 3.5f},
  };
  for (const Case& c : cases) ExpectSameAsYearlyLoop(c.a, c.q, c.t);
}

TEST(RetirementCalc, AccumulateGivesTheYearlyLoopsValueOnRandomCases) {
  // The fixed seed makes the same build draw the same 1500 cases on each run, 375 of each kind, so
  // a failure can be repeated.
  std::mt19937_64 random(20261221);
  // Every bit pattern is possible here, including infinities, NaN, negative zero and subnormals.
  auto any_float = [&] {
    const uint32_t bits = static_cast<uint32_t>(random());
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  };
  // Gives 0 to n - 1, as a signed number so that the subtractions below can go negative.
  auto below = [&](uint64_t n) { return static_cast<int64_t>(random() % n); };
  for (int i = 0; i < 1500; ++i) {
    float a, q;
    switch (i % 4) {
      case 0:  // amounts and rates a household types
        a = static_cast<float>(1 + below(100000));
        // Rates from -20 to 20 percent in steps of a thousandth.
        q = static_cast<float>(static_cast<double>(below(40001) - 20000) / 1000);
        break;
      case 1:  // factors a few float steps from 1, amounts of any size
        // Amounts from 2^-60 to just under 2^60.
        a = std::ldexp(1.0f + static_cast<float>(below(1000)) / 1000, static_cast<int>(below(120)) - 60);
        // Up to 4096 steps of 2^-24 either way, which keeps the factor within 2^-12 of 1.
        q = static_cast<float>(100.0 * static_cast<double>(below(8193) - 4096) * 0x1p-24);
        break;
      case 2:  // any bits at all
        a = any_float();
        q = any_float();
        break;
      default:  // negative amounts, rates near 0
        a = -static_cast<float>(1 + below(100000)) / 7;
        // Rates of either sign, from 100 percent halved up to 29 times.
        q = static_cast<float>(std::ldexp(below(2) ? 100.0 : -100.0, -static_cast<int>(below(30))));
        break;
    }
    // Half years are exact in a float and are untouched by rounding to four decimals, so
    // Accumulate and the loop cut to the same whole years.
    ExpectSameAsYearlyLoop(a, q, static_cast<float>(below(20000)) + 0.5f);
  }
}

TEST(RetirementCalc, ProjectionsShownDuringEntry) {
  RetirementFigures f;
  f.current_age = 45;
  f.retirement_age = 65;
  f.inflation = 5;
  f.desired_income = 3000;
  f.yield_rate = 10;
  f.tax_bracket = 25;
  f.total_cash_assets = 100;
  f.total_investment_assets = 50;
  f.vested_pension_interest = 7;
  f.retirement_account_assets = 9;
  IncomeProjection(f);
  EXPECT_EQ(f.years_to_go, 20.0f);
  EXPECT_EQ(f.after_tax_rate, 7.5f);
  EXPECT_EQ(FormatPicture(f.income_required, "$###,###"), "$  7,960");
  // Cash and investment assets are added together, 100 + 50; the pension and IRA balances are each
  // taken from a single balance-sheet figure.
  EXPECT_EQ(f.current_cash, 150.0f);
  EXPECT_EQ(f.pension_balance, 7.0f);
  EXPECT_EQ(f.ira_balance, 9.0f);

  f.average_to_age = 85;
  AverageProjection(f);
  EXPECT_EQ(f.retirement_age_entered, 65.0f);
  // The need is taken at the age halfway between 65 and 85, which is 75. That is 30 years away:
  // 3000 x 1.05^30 = 12,966.
  EXPECT_EQ(FormatPicture(f.income_required, "$###,###"), "$ 12,966");
  EXPECT_EQ(f.years_to_go, 20.0f);  // the benefits still grow to the retirement age

  f.average_to_age = 65;  // equal to the retirement age: the first projection again
  AverageProjection(f);
  EXPECT_EQ(FormatPicture(f.income_required, "$###,###"), "$  7,960");

  f.retirement_age = 45;  // no years to go: the income grows for 0.0001 years
  IncomeProjection(f);
  EXPECT_EQ(f.years_to_go, 0.0001f);
  // The product is formed in double and rounded once, so it can be compared exactly with the
  // stored float.
  EXPECT_EQ(f.income_required, static_cast<float>(Growth(5, 0.0001f) * 3000));

  // The halfway age below the current age: the same floor on the average path.
  f.current_age = 90;
  // Halfway between 65 and 75 is 70, which is 20 years before the current age of 90. Without the
  // floor the income would shrink over -20 years.
  f.retirement_age = 65;
  f.average_to_age = 75;
  AverageProjection(f);
  EXPECT_EQ(f.income_required, static_cast<float>(Growth(5, 0.0001f) * 3000));
}

TEST(RetirementCalc, WholeYearsAreCountedFromTheYearsToGoRoundedToFourDecimals) {
  // At a rate of 0 every whole year adds the amount once more: a x (years + 1).
  EXPECT_EQ(Accumulate(1, 0, 19.999998f), 21.0f);
  EXPECT_EQ(Accumulate(1, 0, 19.99995f), 21.0f);
  // 19.9999 is already at four decimals and is not rounded up, so 19 whole years count, giving 20
  // amounts.
  EXPECT_EQ(Accumulate(1, 0, 19.9999f), 20.0f);
  EXPECT_EQ(Accumulate(1, 0, 0.99996f), 2.0f);
  EXPECT_EQ(Accumulate(1, 0, 0.5f), 1.0f);
}

// One row of the table. The lambdas capture nothing, so they convert to plain function pointers
// and the rows share no state. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct CalcCase {
  const char* name;
  void (*setup)(RetirementFigures&);
  void (*check)(const RetirementFigures&);
};

const CalcCase kCases[] = {
    {"Surplus",
     [](RetirementFigures& f) { f.social_security = 5000; },
     [](const RetirementFigures& f) {
       // The benefit alone grows to 5000 x 1.80611 = 9,031 a month, more than the 7,960 needed, so
       // there is nothing to fund.
       EXPECT_EQ(f.amount_to_fund, 0.0f);
       EXPECT_EQ(f.total_to_have, 0.0f);
       EXPECT_EQ(f.lump_sum_now, 0.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f);
       EXPECT_GT(f.FutureNetAmount(), 0.0f);
     }},
    {"SaleOfAssetsLargerThanTheCapital",
     [](RetirementFigures& f) { f.sale_of_assets = 500000; },
     [](const RetirementFigures& f) {
       // The sale is taken off the capital: 360,592 - 500,000 leaves about -139,400. The
       // calculation keeps the negative figures.
       EXPECT_LT(f.total_to_have, 0.0f);
       EXPECT_LT(f.lump_sum_now, 0.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f);
       // A copy is cleaned, as the summary does it, because the case receives its results as
       // const. Negative amounts count as below the limit and become 0.
       RetirementFigures shown = f;
       ClearTinyResults(shown);
       EXPECT_EQ(shown.total_to_have, 0.0f);
       EXPECT_EQ(shown.lump_sum_now, 0.0f);
     }},
    {"HalfAYearToGo",
     [](RetirementFigures& f) {
       f.current_age = 64.5f;
       f.retirement_age = 65;
     },
     [](const RetirementFigures& f) {
       EXPECT_EQ(Fixed(f.income_required, 2), Fixed(static_cast<float>(Growth(5, 0.5f) * 3000), 2));
       // The yearly contribution counts once: no whole year.
       EXPECT_EQ(f.cash_at_retirement,
                 static_cast<float>(Growth(7.5f, 0.5f) * 50000 + 2000));
       EXPECT_EQ(f.years_to_go, 1.0f);  // the funding uses one year
       // The capital is discounted over the full year set for funding, although the balance above
       // grew for only half a year.
       EXPECT_EQ(f.lump_sum_now, static_cast<float>(f.total_to_have / Growth(7.5f, 1)));
     }},
    {"Age99RetiringAt100",
     [](RetirementFigures& f) {
       f.current_age = 99;
       f.retirement_age = 100;
       f.retirement_age_entered = 100;
     },
     [](const RetirementFigures& f) {
       EXPECT_EQ(f.years_to_go, 1.0f);
       // One year of inflation: 3000 x 1.05.
       EXPECT_EQ(Fixed(f.income_required, 2), "3150.00");
       RetirementFigures shown = f;
       // The age is cleared only after the calculation. Cleared first, it would make the years to
       // go 100 instead of 1.
       ClearAgeAbove98(shown);
       EXPECT_EQ(shown.current_age, 0.0f);
     }},
    {"ZeroYearlyAmounts",
     [](RetirementFigures& f) {
       f.yearly_contribution = 0;
       f.ira_additions = 0;
       f.pension_additions = 0;
     },
     [](const RetirementFigures& f) {
       // With no additions each balance is its growth alone, the cash at the after-tax 7.5% and
       // the other two at their untaxed rates.
       EXPECT_EQ(f.cash_at_retirement, static_cast<float>(Growth(7.5f, 20) * 50000));
       EXPECT_EQ(f.ira_at_retirement, static_cast<float>(Growth(8, 20) * 20000));
       EXPECT_EQ(f.pension_at_retirement, static_cast<float>(Growth(7, 20) * 30000));
     }},
    {"ZeroGrowthRates",
     [](RetirementFigures& f) {
       f.ira_rate = 0;
       f.pension_rate = 0;
       f.pension_additions = 100;
       f.social_security_rate = 0;
     },
     [](const RetirementFigures& f) {
       // At a rate of 0 the 20 years still count 21 additions: 20,000 + 42,000 = 62,000.
       EXPECT_EQ(f.ira_at_retirement, 20000.0f + 2000 * 21);
       EXPECT_EQ(f.pension_at_retirement, 30000.0f + 100 * 21);
       EXPECT_EQ(f.ira_earnings, 0.0f);
       EXPECT_EQ(f.social_security_adjusted, 1000.0f);
     }},
    {"ShortfallWithATaxBracketOf100IsNotFundable",
     [](RetirementFigures& f) { f.tax_bracket = 100; },
     [](const RetirementFigures& f) {
       EXPECT_TRUE(f.shortfall_not_fundable);
       // The after-tax rate is 10 x (1 - 100/100) = 0, so the capital formula would divide by
       // zero. The shortfall itself is still reported.
       EXPECT_EQ(f.after_tax_rate, 0.0f);
       EXPECT_GT(f.amount_to_fund, 1.0f);
       EXPECT_EQ(f.total_to_have, 0.0f);
       EXPECT_EQ(f.lump_sum_now, 0.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f);
     }},
    {"ShortfallWithANegativeAfterTaxRateIsNotFundable",
     [](RetirementFigures& f) { f.tax_bracket = 300; },  // r = -20
     [](const RetirementFigures& f) {
       EXPECT_TRUE(f.shortfall_not_fundable);
       EXPECT_EQ(f.after_tax_rate, -20.0f);
       EXPECT_EQ(f.total_to_have, 0.0f);
       EXPECT_EQ(f.lump_sum_now, 0.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f);
     }},
    {"SurplusWithAZeroRateRaisesTheRate",
     [](RetirementFigures& f) {
       f.tax_bracket = 100;
       f.social_security = 9000;
     },
     [](const RetirementFigures& f) {
       EXPECT_FALSE(f.shortfall_not_fundable) << "a surplus needs no funding";
       // Without a shortfall, a rate of 0 is lifted to 0.0001 rather than marked as not fundable.
       EXPECT_EQ(f.after_tax_rate, 0.0001f);
       EXPECT_EQ(f.total_to_have, 0.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f);
     }},
    {"LossOf100PercentOrMoreUnderAFractionalPower",
     [](RetirementFigures& f) {
       f.current_age = 44.5f;  // 20.5 years to go
       f.ira_rate = -150;
       f.pension_rate = -100;
       f.yield_rate = 60;
       f.tax_bracket = 300;  // r = -120
     },
     [](const RetirementFigures& f) {
       // The span of 20.5 years matters: a negative base raised to a fractional power is NaN, so a
       // factor of 0 or below has to be held at 0 before the power is taken.
       EXPECT_EQ(f.ira_at_retirement, 2000.0f);  // only the latest addition is left
       // The example adds nothing to the pension, so unlike the other two balances it has no
       // latest addition left.
       EXPECT_EQ(f.pension_at_retirement, 0.0f);
       EXPECT_EQ(f.cash_at_retirement, 2000.0f);
       EXPECT_EQ(f.total_to_have, 0.0f);
     }},
    {"ShortfallUnderOneDollarIsNone",
     [](RetirementFigures& f) {
       // The desired income that leaves a need of half a dollar a month.
       RetirementFigures probe = f;
       // Total future income does not depend on the desired income, so a run with 0 gives it.
       // Adding 0.5 and dividing by the inflation growth turns the target back into current
       // dollars, about 2,150.79.
       probe.desired_income = 0;
       ComputeRetirement(probe);
       f.desired_income = static_cast<float>((D(probe.total_future_income) + 0.5) / Growth(5, 20));
     },
     [](const RetirementFigures& f) {
       // The net amount still shows the half dollar that the amount to fund leaves out.
       EXPECT_GT(-f.FutureNetAmount(), 0.0f);
       EXPECT_LT(-f.FutureNetAmount(), 1.0f);
       EXPECT_EQ(f.amount_to_fund, 0.0f);
       EXPECT_EQ(f.total_to_have, 0.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f);
     }},
    {"YearlyAdditionsUnderOneDollarAreNone",
     [](RetirementFigures& f) { f.sale_of_assets = 360592 - 20; },  // leaves 20 dollars to have
     [](const RetirementFigures& f) {
       EXPECT_EQ(Fixed(f.total_to_have, 0), "20");
       // 20 / 4.24785 is about 4.71. The yearly addition would be 20 x 0.075 / 3.24785 = 0.46,
       // below the one dollar from which it counts.
       EXPECT_GT(f.lump_sum_now, 1.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f) << "0.46 a year is shown as none";
     }},
    {"RetirementAgeAtOrBelowTheCurrentAge",
     [](RetirementFigures& f) {
       f.current_age = 70;
       f.retirement_age = 65;
       f.retirement_age_entered = 65;
     },
     [](const RetirementFigures& f) {
       // The income and the balances grow for 0.0001 years (not back over
       // -5 years); the funding uses one year.
       EXPECT_EQ(f.income_required, static_cast<float>(Growth(5, 0.0001f) * 3000));
       EXPECT_EQ(f.cash_at_retirement, static_cast<float>(Growth(7.5f, 0.0001f) * 50000 + 2000));
       EXPECT_EQ(f.years_to_go, 1.0f);
     }},
    {"AgesTypedWithTwoDecimals",
     [](RetirementFigures& f) {
       f.current_age = 20.28f;
       f.retirement_age = 40.28f;
       f.retirement_age_entered = 40.28f;
     },
     [](const RetirementFigures& f) {
       // 19.999998 apart as floats, shown as 20: twenty whole years of additions count.
       EXPECT_EQ(FormatPlain(f.years_to_go), " 20 ");
       // Cutting 19.999998 straight to 19 would lose one amount with its growth, 2000 x 1.075^20
       // or about 8,496 dollars.
       EXPECT_EQ(Accumulate(2000, 7.5f, f.years_to_go), Accumulate(2000, 7.5f, 20));
       EXPECT_EQ(Fixed(f.cash_at_retirement, 0), Fixed(static_cast<float>(Growth(7.5f, f.years_to_go) * 50000 +
                                                                          D(Accumulate(2000, 7.5f, 20))), 0));
     }},
    {"AverageToAge85",
     [](RetirementFigures& f) { f.average_to_age = 85; },
     [](const RetirementFigures& f) {
       EXPECT_EQ(FormatPicture(f.income_required, "$###,###"), "$ 12,966");  // the need at 75
       // The later age raises the need alone; balances and benefits still run to the retirement
       // age.
       EXPECT_EQ(Fixed(f.cash_at_retirement, 1), "307497.7");               // growth to 65
       EXPECT_EQ(f.years_to_go, 20.0f);
     }},
    {"FirstStartWithNoFigures",
     [](RetirementFigures& f) { f = RetirementFigures{}; f.yield_rate = 8; f.inflation = 5; f.tax_bracket = 25; },
     [](const RetirementFigures& f) {
       // Both ages are 0, so the years to go would be 0; the funding raises them to one year.
       EXPECT_EQ(f.years_to_go, 1.0f);
       EXPECT_EQ(f.income_required, 0.0f);
       EXPECT_EQ(f.total_to_have, 0.0f);
       EXPECT_EQ(f.yearly_additions, 0.0f);
     }},
    {"OverflowingFiguresStayFinite",
     [](RetirementFigures& f) {
       f.inflation = 1e30f;
       f.desired_income = 3e38f;
       f.ira_rate = 1e30f;
       f.retirement_account_assets = 0;
     },
     [](const RetirementFigures& f) {
       // A growth factor past every range times a balance of 0 adds nothing:
       // the yearly additions alone give the largest figure, never 0.
       EXPECT_EQ(f.ira_at_retirement, 3.40282347e38f);
     }},
    {"TenThousandYearsToGoWithNoBalances",
     [](RetirementFigures& f) {
       f.current_age = 2;
       f.retirement_age = 10000;
       f.retirement_age_entered = 10000;
       f.reserved_cash = 0;
       f.retirement_account_assets = 0;
       f.other_benefit = 0;
       f.other_benefit_rate = 5;
     },
     [](const RetirementFigures& f) {
       // 1.075^9998 is about 10^314, beyond the range of a double, and infinity times a balance of
       // 0 is NaN. The expected result is the accumulated additions alone.
       EXPECT_EQ(f.cash_at_retirement, Accumulate(2000, 7.5f, 9998));
       EXPECT_EQ(f.ira_at_retirement, Accumulate(2000, 8, 9998));
       EXPECT_GT(f.cash_earnings, 0.0f);
       EXPECT_EQ(f.other_benefit_adjusted, 0.0f);
       // 1.05^9998 is about 10^212, which fits a double but not a float, so the income is held at
       // the largest float.
       EXPECT_EQ(f.income_required, 3.40282347e38f);
       EXPECT_EQ(f.lump_sum_now, 0.0f);  // the capital discounted over 9998 years
     }},
};

class RetirementCases : public ::testing::TestWithParam<CalcCase> {};

TEST_P(RetirementCases, Compute) {
  RetirementFigures f = WorkedExample();
  // The setup runs on top of the worked example, so a row lists only what it changes;
  // FirstStartWithNoFigures replaces the whole struct.
  GetParam().setup(f);
  ComputeRetirement(f);
  EXPECT_TRUE(AllFinite(f));
  GetParam().check(f);
}

// The name generator labels each test with its row's name in place of the default index.
INSTANTIATE_TEST_SUITE_P(Cases, RetirementCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CalcCase>& i) { return i.param.name; });

TEST(RetirementCalc, SampleCase) {
  RetirementFigures f = WorkedExample();
  // Values that differ from a fresh struct are put in first, so that the checks at the end show
  // these fields were not touched.
  f.average_to_age = 3;
  f.pension_additions = 77;
  f.inflation = 4;
  ApplySampleFigures(f);
  EXPECT_EQ(f.current_age, 55.0f);
  EXPECT_EQ(f.retirement_age, 62.0f);
  EXPECT_EQ(f.years_to_go, 7.0f);
  EXPECT_EQ(f.income_required, 7739.0f);
  EXPECT_EQ(f.after_tax_rate, 6.5f);
  EXPECT_EQ(f.total_future_income, 7381.0f);
  // Calculated from the two sample incomes, 7381 - 7739.
  EXPECT_EQ(f.FutureNetAmount(), -358.0f);
  EXPECT_EQ(f.total_to_have, 66120.0f);
  EXPECT_EQ(f.lump_sum_now, 42549.0f);
  EXPECT_EQ(f.yearly_additions, 7758.0f);
  EXPECT_EQ(f.tax_bracket, 35.0f);
  // Left as they were.
  EXPECT_EQ(f.average_to_age, 3.0f);
  EXPECT_EQ(f.pension_additions, 77.0f);
  EXPECT_EQ(f.inflation, 4.0f);
  EXPECT_EQ(f.retirement_age_entered, 65.0f);
}

TEST(RetirementCalc, TinyResultsBecomeZero) {
  RetirementFigures f;
  f.amount_to_fund = 0.00005f;
  f.total_to_have = -3;
  f.lump_sum_now = 0.0001f;
  f.yearly_additions = 0.00005f;
  ClearTinyResults(f);
  EXPECT_EQ(f.amount_to_fund, 0.0f);
  EXPECT_EQ(f.total_to_have, 0.0f);
  // The limit itself is kept. The float 0.0001f is slightly less than the double 0.0001, so the
  // comparison has to be made in float; against the double this value would be cleared.
  EXPECT_EQ(f.lump_sum_now, 0.0001f);
  EXPECT_EQ(f.yearly_additions, 0.00005f);  // not among the three
}

TEST(RetirementCalc, StoreRealKeepsFiguresFinite) {
  EXPECT_EQ(StoreReal(1e300), 3.40282347e38f);
  EXPECT_EQ(StoreReal(-1e300), -3.40282347e38f);
  // NaN becomes 0, while values too large for a float are held at the largest one with their sign.
  EXPECT_EQ(StoreReal(std::nan("")), 0.0f);
  EXPECT_EQ(Growth(-100, 0.5f), 0.0);
  // The plain power would be (-1.5)^3 = -3.375, turning a balance into a debt; a loss beyond
  // everything is held at 0.
  EXPECT_EQ(Growth(-250, 3), 0.0);
}

}  // namespace
}  // namespace kovex
