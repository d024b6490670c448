// Number formatting: numeric pictures ("$#,###,###", "###.#%") and the
// plain-number form used for ages and years. Pure functions; every float,
// infinities and NaN included, gives a defined text. (A typed answer is read
// as a real in common/answers.h.)
#pragma once

#include <string>
#include <string_view>

namespace kovex {

// Prints v as the picture says: literal prefix, numeric field of '#', ','
// and at most one '.', literal suffix. A result wider than the field is
// written in full behind a "%".
std::string FormatPicture(float v, std::string_view picture);

// A rate in "##.##%"; one of 100 or more (a tax bracket of 100 is a case of
// its own) in "###.##%", a column wider, rather than behind the "%".
std::string FormatRate(float v);

// The plain number form: a sign position ("-" or blank), at most 7
// significant digits (".5", "65", "1.234568E+07"), and one trailing blank.
std::string FormatPlain(float v);
// The same without the blanks around it: "65", "17.5", "-5".
std::string FormatPlainTrimmed(float v);

}  // namespace kovex
