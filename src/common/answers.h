// Typed answers: how a line typed at a prompt is read as a real, and the
// answer rules of the entry pages: an amount answer above 1 replaces the
// figure, exactly 1 sets it to 0, anything else (Return, which reads as 0, a
// fraction below 1, a negative) keeps it; a prompt with a default (the rate
// prompts, the computed social security tax, the reserved cash) gives its
// default on Return instead.
#pragma once

#include <optional>
#include <string_view>

namespace kovex {

// Reads a typed answer as a real. Blanks around the number, a sign, digits,
// a decimal point, an exponent, thousands commas, a leading "$" (amounts)
// and a trailing "%" (rates) are accepted; an empty (or all-blank) line is
// 0. Anything else, a value beyond the range of a 32-bit real, "inf" or
// "nan" gives nullopt.
std::optional<float> ParseReal(std::string_view text);

void ApplyAmountAnswer(float answer, float& figure);

// Return (0): the default; above 1: the answer; exactly 1: 0; anything else
// keeps the figure.
void ApplyAnswerOrDefault(float answer, float default_value, float& figure);

// An item that offers a default only until it has a value: Return gives the
// default while the figure is 0 and keeps it otherwise; any other answer
// follows the amount rule.
void ApplyAnswerOrDefaultWhileZero(float answer, float default_value, float& figure);

}  // namespace kovex
