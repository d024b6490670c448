// Times DESKC's funding computation on the slowest figures it accepts: every
// yearly addition at its least accepted amount, the same rate for the three
// accumulations, and a retirement age so far off that each runs to its pass
// cap. Every rate of a list near 0% is tried (a factor of nearly 1 is what
// makes the yearly accumulation long); prints the slowest, in milliseconds.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "deskc/retirement_calc.h"

namespace {

double TimeOnce(float rate, float addition) {
  kovex::RetirementFigures f;
  f.current_age = 2;
  f.retirement_age = 3e38f;
  f.retirement_age_entered = f.retirement_age;
  f.desired_income = 5000;
  f.yield_rate = rate;
  f.tax_bracket = 0;
  f.ira_rate = rate;
  f.pension_rate = rate;
  f.yearly_contribution = addition;
  f.ira_additions = addition;
  f.pension_additions = addition;
  const auto start = std::chrono::steady_clock::now();
  kovex::ComputeRetirement(f);
  const auto end = std::chrono::steady_clock::now();
  // Keeps the computation from being left out.
  volatile float sink = f.cash_at_retirement + f.ira_at_retirement + f.pension_at_retirement;
  (void)sink;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main() {
  // 0%, and rates whose factors lie 1, 1.5, 2, 3, 4, 6, ... float steps
  // from 1 on either side, up to a factor of 2.
  std::vector<float> rates = {0};
  for (int k = 0; k <= 24; ++k) {
    for (double x : {1.0, 1.5}) {
      rates.push_back(static_cast<float>(100 * x * std::ldexp(1.0, k - 24)));
      rates.push_back(static_cast<float>(-100 * x * std::ldexp(1.0, k - 25)));
    }
  }
  double worst = 0;
  float worst_rate = 0, worst_addition = 0;
  for (float addition : {1.5f, 1000.0f, 3e7f}) {
    for (float rate : rates) {
      double t[3];
      for (double& x : t) x = TimeOnce(rate, addition);
      std::sort(t, t + 3);
      if (t[1] > worst) {
        worst = t[1];
        worst_rate = rate;
        worst_addition = addition;
      }
    }
  }
  std::printf("%.3f ms (rate %g%%, yearly additions %g)\n", worst, worst_rate, worst_addition);
}
