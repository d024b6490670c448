// The answer rules of the amount and rate prompts, shared by every entry
// page: an amount answer above 1 replaces the figure, exactly 1 sets it to 0,
// anything else (Return, which reads as 0, a fraction below 1, a negative)
// keeps it; a rate prompt gives its default on Return instead.
#pragma once

namespace kovex {

void ApplyAmountAnswer(float answer, float& figure);

// Return (0): the default; above 1: the answer; exactly 1: 0; anything else
// keeps the rate.
void ApplyRateAnswer(float answer, float default_rate, float& rate);

}  // namespace kovex
