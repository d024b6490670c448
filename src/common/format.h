// Number formatting and parsing: numeric pictures ("$#,###,###", "###.#%"),
// the plain-number form used for ages and years, and the reading of a typed
// answer as a real. Pure functions; every float, infinities and NaN included,
// gives a defined text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovex {

// Prints v as the picture says: literal prefix, numeric field of '#', ','
// and at most one '.', literal suffix. A result wider than the field is
// written in full behind a "%".
std::string FormatPicture(float v, std::string_view picture);

// The plain number form: a sign position ("-" or blank), at most 7
// significant digits (".5", "65", "1.234568E+07"), and one trailing blank.
std::string FormatPlain(float v);

// Reads a typed answer as a real. Blanks around the number, a sign, digits,
// a decimal point, an exponent, thousands commas, a leading "$" (amounts)
// and a trailing "%" (rates) are accepted; an empty (or all-blank) line is 0. Anything else, a value beyond
// the range of a 32-bit real, "inf" or "nan" gives nullopt.
std::optional<float> ParseReal(std::string_view text);

}  // namespace kovex
