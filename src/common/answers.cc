// Reading a typed answer, and the amount and rate answer rules.
#include "common/answers.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/control_record.h"

namespace kovex {

std::optional<float> ParseReal(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t' || text[b] == '\r')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\r')) --e;
  std::string_view t = text.substr(b, e - b);
  if (t.empty()) return 0.0f;
  if (t.size() > 400) return std::nullopt;
  std::string s;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
  const bool dollar = i < t.size() && t[i] == '$';
  if (dollar) ++i;
  if (s.empty() && i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
  // Integer part: digits, with thousands commas: a first group of one to
  // three digits, then groups of exactly three ("60,000"; never "1,5").
  bool digits = false;
  auto is_digit = [&](size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
  size_t group = 0;  // digits since the start or the last comma
  bool grouped = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (c >= '0' && c <= '9') {
      s += c;
      digits = true;
      ++group;
    } else if (c == ',' && digits && group <= 3 && (!grouped || group == 3) && is_digit(i + 1) &&
               is_digit(i + 2) && is_digit(i + 3) && !is_digit(i + 4)) {
      grouped = true;
      group = 0;
    } else {
      break;
    }
  }
  if (i < t.size() && t[i] == '.') {
    s += t[i++];
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      s += t[i];
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    s += t[i++];
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
    bool exp_digits = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      s += t[i];
      exp_digits = true;
    }
    if (!exp_digits) return std::nullopt;
  }
  // A rate may be typed with its percent sign ("7.5%"), as an amount may be
  // typed with its dollar sign.
  if (!dollar && i < t.size() && t[i] == '%') ++i;
  if (i != t.size()) return std::nullopt;
  double d = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(d);
}


void ApplyAmountAnswer(float answer, float& figure) {
  if (answer > 1) {
    figure = answer;
  } else if (Is(answer, 1)) {
    figure = 0;
  }
}

void ApplyCountAnswer(std::optional<float> answer, float default_value, bool whole, float& figure) {
  if (!answer) {
    if (figure == 0) figure = default_value;
  } else if (*answer >= 0) {
    figure = whole ? std::trunc(*answer) : *answer;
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
