// Amount and rate answer rules.
#include "common/answers.h"

namespace kovex {

// Both rules write only when the answer counts, so 0.5, -3 or a NaN leaves the old value in place.
void ApplyAmountAnswer(float answer, float& figure) {
  if (answer > 1) {
    figure = answer;
  } else if (answer == 1) {
    figure = 0;
  }
}

void ApplyRateAnswer(float answer, float default_rate, float& rate) {
  if (answer == 0) {
    rate = default_rate;
  } else {
    ApplyAmountAnswer(answer, rate);
  }
}

}  // namespace kovex
