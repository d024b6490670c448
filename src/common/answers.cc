// Amount and rate answer rules.
#include "common/answers.h"

#include "common/control_record.h"

namespace kovex {

void ApplyAmountAnswer(float answer, float& figure) {
  if (answer > 1) {
    figure = answer;
  } else if (Is(answer, 1)) {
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

void ApplyAnswerOrDefaultWhileZero(float answer, float default_value, float& figure) {
  if (answer == 0 && figure == 0) {
    figure = default_value;
  } else {
    ApplyAmountAnswer(answer, figure);
  }
}

}  // namespace kovex
