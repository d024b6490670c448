// Numeric pictures and plain numbers.
#include "common/format.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kovex {

namespace {

// A picture taken apart. The prefix and suffix are views into the caller's picture text, so that
// text must outlive this struct.
struct Picture {
  std::string_view prefix, suffix;
  int width = 0;
  int decimals = 0;
  bool grouping = false;
  bool has_integer_position = false;  // a position before the decimal point
};

// The field runs from the first '#' over '#', ',' and one '.'; the first other character, or a
// second '.', begins the suffix. "$#,###,###" gives prefix "$", width 9, grouping and no decimals;
// "###.#%" gives width 5, one decimal and suffix "%".
Picture Split(std::string_view p) {
  Picture pic;
  size_t first = p.find('#');
  if (first == std::string_view::npos) {
    pic.prefix = p;
    return pic;
  }
  size_t end = first;
  bool seen_point = false;
  while (end < p.size()) {
    char c = p[end];
    if (c == '#' || c == ',') {
      if (seen_point && c == '#') ++pic.decimals;
      if (c == ',') pic.grouping = true;
      if (!seen_point) pic.has_integer_position = true;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
    ++end;
  }
  // A "." with no digit after it (as in "##." followed by text) still counts
  // as the decimal point of the field.
  pic.prefix = p.substr(0, first);
  // Commas and the point count as columns, because the finished text is measured with them in it.
  pic.width = static_cast<int>(end - first);
  pic.suffix = p.substr(end);
  return pic;
}

// Puts a comma after a digit when the number of digits still to come is a multiple of 3: in
// "1234567" six follow the 1 and three follow the 4, giving "1,234,567". It takes digits only; the
// sign is added later.
std::string Group(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[i];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

}  // namespace

// Rounds to a whole number of the last decimal's units, then works on its digits as text. For
// 12.345 in "###.#%": 123.45 rounds to 123, which splits into "12" and "3"; "12.3" is one short of
// the 5 columns, so the result is " 12.3%".
std::string FormatPicture(float v, std::string_view picture) {
  Picture pic = Split(picture);
  std::string field;
  if (std::isnan(v)) {
    field = "%NAN";
  } else if (std::isinf(v)) {
    field = v < 0 ? "%-INF" : "%INF";
  } else {
    // Round the magnitude to the field's decimals, half away from zero. The
    // product of a float and a small power of ten is exact in a double.
    double scaled = std::fabs(static_cast<double>(v)) * std::pow(10.0, pic.decimals);
    double rounded = std::round(scaled);
    char buf[400];
    // The value is whole by now, so "%.0f" does no rounding of its own, which could treat halves
    // differently.
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    std::string digits = buf;
    std::string int_part, frac_part;
    if (pic.decimals > 0) {
      // Leaves at least one digit before the point: 0.5 with two decimals is "50", padded to "050"
      // and split into "0" and "50".
      if (static_cast<int>(digits.size()) <= pic.decimals)
        digits.insert(0, pic.decimals + 1 - digits.size(), '0');
      int_part = digits.substr(0, digits.size() - pic.decimals);
      frac_part = digits.substr(digits.size() - pic.decimals);
    } else {
      int_part = digits;
    }
    if (pic.decimals > 0 && int_part == "0" && !pic.has_integer_position) int_part.clear();
    if (pic.grouping) int_part = Group(int_part);
    std::string text = int_part;
    if (pic.decimals > 0) text += "." + frac_part;
    // Tests the rounded value, so -0.04 with one decimal prints as "0.0" without a minus.
    if (v < 0 && rounded != 0) text = std::string("-") + text;
    // Sign and commas take columns too: "-1,234,567" is 10 characters and overflows a field of 9.
    if (static_cast<int>(text.size()) <= pic.width)
      field = std::string(pic.width - text.size(), ' ') + text;
    else
      field = "%" + text;
  }
  std::string out(pic.prefix);
  out += field;
  out += pic.suffix;
  return out;
}

std::string FormatPlain(float v) {
  if (std::isnan(v)) return " NAN ";
  if (std::isinf(v)) return v < 0 ? "-INF " : " INF ";
  std::string out = v < 0 ? "-" : " ";
  double a = std::fabs(static_cast<double>(v));
  if (a == 0) return " 0 ";
  char buf[64];
  // This first pass is for the exponent after rounding to 7 digits, which decides the form below.
  std::snprintf(buf, sizeof buf, "%.6e", a);  // 7 significant digits
  std::string s = buf;
  size_t e = s.find('e');
  std::string mant = s.substr(0, e);
  int exp = std::atoi(s.c_str() + e + 1);
  // Removes zeros only behind a decimal point, so the zeros of "1000000" stay.
  auto strip = [](std::string m) {
    if (m.find('.') != std::string::npos) {
      while (m.back() == '0') m.pop_back();
      if (m.back() == '.') m.pop_back();
    }
    return m;
  };
  // 9999999 has exponent 6 and is written out; 10000000 has 7 and becomes "1E+07". At the small
  // end, exponent -7 is still written out.
  if (exp >= 7 || exp < -7) {
    char ebuf[16];
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    out += strip(mant) + ebuf;
  } else {
    // Keeps 7 significant digits: 20.5 has exponent 1, so 5 decimals give "20.50000", stripped to
    // "20.5".
    int decimals = 6 - exp;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, a);
    std::string f = strip(buf);
    if (f.rfind("0.", 0) == 0) f.erase(0, 1);
    out += f;
  }
  out += ' ';
  return out;
}

// The picture has no prefix, so a "%" in front can only be the overflow mark or a NaN or infinity.
// 99.996 rounds to "100.00", six characters for five columns, and is redone one column wider; so
// is -10. At 1000 the wider field overflows as well and the "%" stays.
std::string FormatRate(float v) {
  std::string s = FormatPicture(v, "##.##%");
  return s.front() == '%' ? FormatPicture(v, "###.##%") : s;
}

// Relies on FormatPlain ending each of its results with a blank, " NAN " and "-INF " included. In
// front only a blank goes; a minus stays.
std::string FormatPlainTrimmed(float v) {
  std::string s = FormatPlain(v);
  if (s.front() == ' ') s.erase(0, 1);
  s.pop_back();  // the trailing blank
  return s;
}

}  // namespace kovex
