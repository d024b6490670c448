// Text wrapped at blanks into lines that fit a width: a report's paragraphs,
// and the help of the kovex command at an 80-column screen.
#pragma once

#include <string>

namespace kovex::cli {

// Text wrapped into lines of at most `width` columns at blanks, each line
// begun with `indent` after the first.
std::string Wrapped(const std::string& text, int width, const std::string& indent = "");

// Every line of `text` longer than `width` wrapped at blanks; the lines it
// is continued on stand under the text after the line's head: its indent, or
// the indent and a first word followed by two or more blanks (the "  64   "
// of an exit status, the "  KOVEX_DATA      " of a variable). Lines that
// fit, and the line ends, are kept as they are.
std::string WrappedLines(const std::string& text, int width);

}  // namespace kovex::cli
