// Shared planning arithmetic.
#include "common/real_math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kovex {

namespace {

// Up to this many payments the sum is taken term by term, as written; past
// it (a count no household types, but one that can be typed) the closed form
// of the geometric series gives the same sum without a loop of that length.
constexpr double kMostSummedTerms = 100000;

double HoldFinite(double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -DBL_MAX, DBL_MAX);
}

}  // namespace

float SumOf(std::initializer_list<float> figures) {
  float sum = 0;
  bool first = true;
  for (float f : figures) {
    sum = first ? StoreReal(D(f)) : StoreReal(D(sum) + D(f));
    first = false;
  }
  return sum;
}

double Growth(float q, float t) {
  double base = 1 + D(q) / 100;
  if (base <= 0) return 0;
  // Held at the largest double rather than infinity, so that a balance of 0
  // grown over any number of years stays 0 instead of becoming a NaN.
  return std::min(std::pow(base, D(t)), DBL_MAX);
}

float AfterTaxRate(float tax_bracket, float rate) { return StoreReal((1 - D(tax_bracket) / 100) * D(rate)); }

double PresentValue(float pay, float g, float q, float count) {
  if (!(count >= 1) || pay == 0) return 0;
  const double m = std::floor(D(count));
  // A growth base of 0 or below leaves nothing after the first payment.
  const double grow = std::max(1 + D(g) / 100, 0.0);
  const double disc = 1 + D(q) / 100;
  if (disc <= 0) return pay > 0 ? DBL_MAX : -DBL_MAX;
  // The k-th term is pay x ((1+g/100)/(1+q/100))^k: one ratio, so that long
  // counts do not overflow the growth and the discount separately.
  const double x = grow / disc;
  if (m <= kMostSummedTerms) {
    double sum = 0;
    for (int k = 0; k < static_cast<int>(m); ++k) sum = HoldFinite(sum + D(pay) * std::pow(x, k));
    return sum;
  }
  if (x == 1) return HoldFinite(D(pay) * m);
  return HoldFinite(D(pay) * (1 - std::pow(x, m)) / (1 - x));
}

}  // namespace kovex
