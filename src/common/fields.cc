// Numeric and text field codecs of the fixed-record files.
#include "common/fields.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "common/text.h"

namespace kovex {

// The width has to be at least 4, or the figure's high bytes are dropped. A record that is too
// short grows with blanks, also in any gap before offset.
void PutReal(Record& rec, size_t offset, size_t width, float v) {
  if (rec.size() < offset + width) rec.resize(offset + width, ' ');
  uint32_t bits = std::bit_cast<uint32_t>(v);
  for (size_t i = 0; i < width; ++i)
    rec[offset + i] = i < 4 ? static_cast<uint8_t>(bits >> (8 * i)) : ' ';
}

float GetRawReal(const Record& rec, size_t offset) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i)
    if (offset + i < rec.size()) bits |= static_cast<uint32_t>(rec[offset + i]) << (8 * i);
  return std::bit_cast<float>(bits);
}

float GetReal(const Record& rec, size_t offset) {
  float v = GetRawReal(rec, offset);
  return std::isfinite(v) ? v : 0.0f;
}

void PutWhole(Record& rec, size_t offset, size_t width, int16_t w) {
  if (rec.size() < offset + width) rec.resize(offset + width, ' ');
  // The sign travels in the bit pattern: -2 is 0xFFFE and is stored as FE FF.
  uint16_t bits = static_cast<uint16_t>(w);
  for (size_t i = 0; i < width; ++i)
    rec[offset + i] = i < 2 ? static_cast<uint8_t>(bits >> (8 * i)) : ' ';
}

int16_t GetWhole(const Record& rec, size_t offset) {
  uint16_t bits = 0;
  for (size_t i = 0; i < 2; ++i)
    if (offset + i < rec.size()) bits |= static_cast<uint16_t>(rec[offset + i] << (8 * i));
  return static_cast<int16_t>(bits);
}

void PutText(Record& rec, size_t offset, size_t width, std::string_view text) {
  // Growing the record may move its bytes, so text must not be a view into rec.
  if (rec.size() < offset + width) rec.resize(offset + width, ' ');
  // A two-byte character that straddles the width is dropped whole: after "ab" at width 3 it
  // leaves one blank.
  text = CutAtCharacter(text, width);
  for (size_t i = 0; i < width; ++i)
    rec[offset + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : ' ';
}

// The result is always width bytes long, trailing blanks included; positions past the record's end
// come back as NUL, not as blanks.
std::string GetText(const Record& rec, size_t offset, size_t width) {
  std::string s;
  for (size_t i = 0; i < width; ++i)
    s += offset + i < rec.size() ? static_cast<char>(rec[offset + i]) : '\0';
  return s;
}

}  // namespace kovex
