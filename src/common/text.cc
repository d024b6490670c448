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

}  // namespace

std::string PrintableText(std::string_view text, size_t max_bytes) {
  std::string out;
  while (!text.empty()) {
    uint32_t code = 0;
    size_t len = CharLength(text, code);
    if (len == 0) {
      text.remove_prefix(1);
      continue;
    }
    if (!IsControl(code)) {
      if (out.size() + len > max_bytes) break;
      out.append(text.substr(0, len));
    }
    text.remove_prefix(len);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool IsPrintable(std::string_view text) {
  while (!text.empty()) {
    uint32_t code = 0;
    size_t len = CharLength(text, code);
    if (len == 0 || (IsControl(code) && code != '\n')) return false;
    text.remove_prefix(len);
  }
  return true;
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    uint32_t code = 0;
    size_t len = CharLength(text, code);
    if (len == 0) {
      text.remove_prefix(1);
      continue;
    }
    if (!IsControl(code) || code == '\n') out.append(text.substr(0, len));
    text.remove_prefix(len);
  }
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

}  // namespace kovex
