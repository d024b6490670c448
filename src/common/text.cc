// Printable texts and their widths.
#include "common/text.h"

#include <cstdint>

namespace kovex {

namespace {

// The length of the well-formed UTF-8 character at the start of `s`, or 0
// when it is not one (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF or a sequence cut short).
size_t CharLength(std::string_view s, uint32_t& code) {
  const auto b = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t lead = b(0);
  size_t len;
  uint32_t min;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    len = 2, min = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, min = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  for (size_t i = 1; i < len; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b(i) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return len;
}

bool IsControl(uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Gives `take` each well-formed character of `text` that is not a control
// (a line end too when `line_ends`), in order, until it returns false.
// Returns false when it met a character or byte that it left out.
template <class Take>
bool EachPrintable(std::string_view text, bool line_ends, Take take) {
  bool whole = true;
  while (!text.empty()) {
    uint32_t code = 0;
    size_t len = CharLength(text, code);
    if (len == 0) {
      whole = false;
      text.remove_prefix(1);
      continue;
    }
    if (IsControl(code) && !(line_ends && code == '\n')) {
      whole = false;
    } else if (!take(text.substr(0, len))) {
      break;
    }
    text.remove_prefix(len);
  }
  return whole;
}

}  // namespace

std::string ShownText(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    uint32_t code = 0;
    size_t len = CharLength(text, code);
    if (len != 0 && !IsControl(code)) {
      out.append(text.substr(0, len));
    } else {
      if (len == 0) len = 1;
      for (unsigned char c : text.substr(0, len)) {
        out += "\\x";
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
      }
    }
    text.remove_prefix(len);
  }
  return out;
}

std::string PrintableText(std::string_view text, size_t max_bytes) {
  std::string out;
  EachPrintable(text, false, [&](std::string_view c) {
    if (out.size() + c.size() > max_bytes) return false;
    out.append(c);
    return true;
  });
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool IsPrintable(std::string_view text) {
  return EachPrintable(text, true, [](std::string_view) { return true; });
}

bool IsPrintableUtf8(std::string_view text) {
  return EachPrintable(text, false, [](std::string_view) { return true; });
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  EachPrintable(text, true, [&](std::string_view c) {
    out.append(c);
    return true;
  });
  return out;
}

std::string_view CutAtCharacter(std::string_view text, size_t width) {
  if (text.size() <= width) return text;
  size_t cut = width;
  // A continuation byte at the cut belongs to a character that starts before it.
  while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
  uint32_t code;
  // Only a well-formed character that the cut would split is left out whole;
  // stray bytes are cut as bytes.
  if (cut < width && cut + CharLength(text.substr(cut), code) <= width) cut = width;
  return text.substr(0, cut);
}

size_t TextColumns(std::string_view text) {
  size_t n = 0;
  for (char c : text)
    if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++n;
  return n;
}

bool IsPlainDecimal(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    size_t decimals = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++decimals;
    if (decimals == 0) return false;
    digits += decimals;
  }
  return digits > 0 && i == s.size();
}

}  // namespace kovex
