// Amount and rate answer rules.
#include "common/answers.h"

namespace kovex {

void ApplyAmountAnswer(float answer, float& figure) {
  if (answer > 1) {
    figure = answer;
  } else if (answer == 1) {
    figure = 0;
  }
}

void ApplyAnswerOrDefault(float answer, float default_value, float& figure) {
  if (answer == 0) {
    figure = default_value;
  } else {
    ApplyAmountAnswer(answer, figure);
  }
}

}  // namespace kovex
