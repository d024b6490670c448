// The arithmetic every planning module shares. Figures are 32-bit reals; a
// formula is evaluated in double from the stored figures and rounded to a
// float where its result is stored, and no infinity or NaN is ever stored.
#pragma once

#include <cfloat>
#include <initializer_list>

namespace kovex {

inline double D(float v) { return static_cast<double>(v); }

// Rounds a formula's double value to the float that stores it. A value past
// the float range is held at the largest float of its sign and a NaN (which
// only overflowing inputs can produce, as infinity times zero) becomes 0, so
// that no infinity or NaN is ever shown, printed or saved. Inline: every
// step of every formula stores through it, the odds engine's millions of
// path-years among them.
// Written without branches (a NaN fails both comparisons, so it is held
// as itself and then taken for 0).
inline float StoreReal(double v) {
  const double held = v > FLT_MAX ? FLT_MAX : (v < -FLT_MAX ? -FLT_MAX : v);
  return v == v ? static_cast<float>(held) : 0.0f;
}

// The figures added one at a time from the left, each partial sum stored as
// a float (held finite), as a chain of additions in the planner's arithmetic.
float SumOf(std::initializer_list<float> figures);

// (1 + q/100) raised to the real power t, in double. A base of 0 or below (a
// loss of 100% a year or more) leaves nothing: the factor is 0, never a NaN
// from a fractional power of a negative base. A factor past the double range
// is held at the largest double, so that it times a balance of 0 is 0.
double Growth(float q, float t);

// The after-tax rate of a before-tax rate at a marginal tax bracket, both in
// percent: (1 - bracket/100) x rate.
float AfterTaxRate(float tax_bracket, float rate);

// The value today of m yearly payments made at the start of each year, the
// first equal to `pay`, each later one g percent larger, discounted at q
// percent: the sum over k = 0 .. m-1 of pay x (1+g/100)^k / (1+q/100)^k, in
// double. m is the whole part of `count` (below 1 gives 0). The result is
// finite: a discount factor of 0 (q of -100 or below) or a sum past the
// double range is held at the largest double of its sign.
double PresentValue(float pay, float g, float q, float count);

}  // namespace kovex
