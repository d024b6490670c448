// Typed answers: how a line typed at a prompt is read as a real, and the
// answer rules of the entry pages: an amount answer above 1 replaces the
// figure, exactly 1 sets it to 0, anything else (Return, which reads as 0, a
// fraction below 1, a negative) keeps it; a prompt with a default (the rate
// prompts, the computed social security tax, the reserved cash) gives its
// default on Return instead. Ages and counts have a rule of their own.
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

// Ages and counts (years, months) do not follow the amount rule: a typed
// number replaces the figure, 1 included, and 0 clears it; Return (nullopt)
// keeps it, or gives the default while the figure is 0 (none when the
// default is 0); a negative keeps it. A count of whole years is cut to its
// whole part where it is typed (`whole`), as the arithmetic counts it.
void ApplyCountAnswer(std::optional<float> answer, float default_value, bool whole, float& figure);

// The notes at the head of an entry page, by the items it holds: amounts
// alone, ages and counts alone, or both.
inline constexpr const char* kAmountsNote = "(If Changing Data to 0, Type 1 and Press Return)";
inline constexpr const char* kCountsNote = "(To Clear, Type 0 and Press Return)";
inline constexpr const char* kAmountsAndCountsNote = "(Amounts: to Change to 0, Type 1; Ages, Years: To Clear, Type 0)";

// An item that offers a default only until it has a value: Return gives the
// default while the figure is 0 and keeps it otherwise; any other answer
// follows the amount rule.
void ApplyAnswerOrDefaultWhileZero(float answer, float default_value, float& figure);

}  // namespace kovex
