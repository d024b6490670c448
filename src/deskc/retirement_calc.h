// The arithmetic of retirement planning: the income projection and the
// average projection shown during data entry, the full funding computation
// run before the summary, the adjustments the summary makes each time it is
// shown, and the sample case of demonstration mode. Pure functions over one
// plain struct of 32-bit reals.
//
// Every step stores a float. A step's formula is evaluated in double, left to
// right as written, and rounded to float where its result is stored; the
// yearly factor 1 + q/100 of the accumulated additions is itself held in a
// float, as the planner has always stored it, so that the accumulated
// balances come out to the dollar as they always have.
#pragma once

#include "common/real_math.h"

namespace kovex {

struct RetirementFigures {
  // Inputs (entered on the data entry screens, kept in KVX6.DAT).
  float current_age = 0;             // A
  float retirement_age = 0;          // R
  float retirement_age_entered = 0;  // R0
  float average_to_age = 0;          // V, the future age of an average; 0 = no average
  float desired_income = 0;          // M, monthly, current dollars
  float social_security = 0;         // S, current monthly benefit
  float social_security_rate = 0;    // s
  float other_benefit = 0;           // O, current monthly benefit
  float other_benefit_rate = 0;      // o
  float reserved_cash = 0;           // C, cash and investments reserved
  float yearly_contribution = 0;     // c
  float ira_additions = 0;           // i, yearly
  float ira_rate = 0;                // iR
  float pension_additions = 0;       // p, yearly
  float pension_rate = 0;            // pR
  float sale_of_assets = 0;          // X

  // Economic assumptions.
  float yield_rate = 0;    // Y, before-tax yield
  float inflation = 0;     // F
  float tax_bracket = 0;   // T, marginal

  // Balance-sheet figures of the shared planning summary values.
  float total_cash_assets = 0;
  float total_investment_assets = 0;
  float vested_pension_interest = 0;
  float retirement_account_assets = 0;

  // Results.
  float after_tax_rate = 0;          // r
  float ira_after_tax_rate = 0;      // iA
  float pension_after_tax_rate = 0;  // pA
  float years_to_go = 0;             // n
  float income_required = 0;         // MF, monthly, future dollars
  float current_cash = 0;            // CC
  float ira_balance = 0;             // I
  float pension_balance = 0;         // P
  float cash_at_retirement = 0;      // BC
  float ira_at_retirement = 0;       // BI
  float pension_at_retirement = 0;   // BP
  float cash_earnings = 0;           // EC, monthly
  float ira_earnings = 0;            // EI
  float pension_earnings = 0;        // EP
  float social_security_adjusted = 0;  // SA
  float other_benefit_adjusted = 0;    // OA (saved in KVX6.DAT)
  float total_future_income = 0;     // TI
  float amount_to_fund = 0;          // D, monthly shortfall
  float total_to_have = 0;           // K
  float lump_sum_now = 0;            // L
  float yearly_additions = 0;        // YA
  // A shortfall (D at least 1) at an after-tax rate of 0 or below: no capital
  // funds it, so K, L and YA are 0 and the summary and analysis say so.
  bool shortfall_not_fundable = false;

  bool AverageInUse() const { return average_to_age > retirement_age_entered; }
  // TI - MF: positive for a surplus, negative for a shortfall.
  float FutureNetAmount() const;
};

// A yearly amount a accumulated at q percent over the whole years of t: one
// amount at the start and one at the end of each year; a for t below 1, and 0
// when a is 0. The factor 1 + q/100 is held in a float and, as for Growth,
// taken as 0 when it is 0 or below.
float Accumulate(float a, float q, float t);

// The pieces of Accumulate, for a balance followed a year at a time at
// rates that change from year to year: the yearly factor 1 + q/100 as a
// float (0 when 0 or below), one year's step (the amounts so far grown by
// the factor, plus the year's amount), and the whole years a span of t years
// counts (t rounded to four decimals, as years to go are shown, then cut to
// its whole part; 0 below 1).
float AccumulationFactor(float q);
// Inline: the odds engine takes this step for every saving year of every path.
inline float AccumulateYear(float so_far, float factor, float a) { return StoreReal(D(so_far) * D(factor) + D(a)); }
double WholeYears(float t);

// A balance grown at q percent for t years, with a yearly amount added as
// Accumulate counts it: the way each savings balance reaches the retirement
// age, and any age before it.
float GrownBalance(float q, float t, float balance, float yearly);

// Shown on data entry screen 2 after H(3): sets r, n, MF, CC, I and P.
void IncomeProjection(RetirementFigures& f);
// Shown when a future age V at least R is entered: sets R0, MF, CC, I, P; the
// income need is the one at the age halfway between R and V.
void AverageProjection(RetirementFigures& f);
// S or O grown at its rate over the years to go (data entry result screens).
float GrownBenefit(float rate, float years, float benefit);

// The full computation, from the years to go to the yearly additions. A
// shortfall that the after-tax
// rate cannot fund (r of 0 or below) is treated as not fundable: K, L and YA
// are 0 rather than the division by zero or negative capital the formulas
// would give; D still shows the monthly shortfall.
void ComputeRetirement(RetirementFigures& f);

// The sample case of demonstration mode, put in place before every showing
// of the summary. V, R0, p, CC and the inflation rate are left as they are.
void ApplySampleFigures(RetirementFigures& f);
// As the summary is made ready: a current age above 98 becomes 0.
void ClearAgeAbove98(RetirementFigures& f);
// As the summary is made ready: D, K and L below 0.0001 become 0.
void ClearTinyResults(RetirementFigures& f);
// As the summary is made ready in demonstration mode: K, L, YA and T take
// their sample values again.
void RestoreSampleResults(RetirementFigures& f);

}  // namespace kovex
