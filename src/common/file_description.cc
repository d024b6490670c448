// Reading and writing one described field of a record.
#include "common/file_description.h"

#include <cmath>

namespace kovex {

namespace {

bool BlankFrom(const Record& rec, size_t from, size_t to) {
  for (size_t b = from; b < to; ++b)
    if (b >= rec.size() || rec[b] != ' ') return false;
  return true;
}

std::string RawBytes(const Record& rec, size_t offset, size_t width) {
  std::string s;
  for (size_t b = offset; b < offset + width; ++b) s += static_cast<char>(b < rec.size() ? rec[b] : 0);
  return s;
}

FieldContent Bytes(const FieldDescription& f, const Record& rec) {
  return {FieldContent::Form::kBytes, 0, RawBytes(rec, f.offset, f.width)};
}

}  // namespace

const FieldDescription* FileDescription::Find(std::string_view name) const {
  for (const FieldDescription& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

bool IsPrintableUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len = 0;
    uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
    else return false;
    if (i + len > s.size()) return false;
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates, code points past U+10FFFF and the C1
    // control characters are not printable text.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || (cp >= 0x80 && cp < 0xA0))
      return false;
    i += len;
  }
  return true;
}

FieldContent ReadField(const FieldDescription& f, const Record& rec) {
  switch (f.kind) {
    case FieldKind::kReal: {
      float v = GetRawReal(rec, f.offset);  // an infinity or NaN is shown as its bytes
      if (!std::isfinite(v) || !BlankFrom(rec, f.offset + 4, f.offset + f.width)) return Bytes(f, rec);
      return {FieldContent::Form::kNumber, v, {}};
    }
    case FieldKind::kWhole:
      if (!BlankFrom(rec, f.offset + 2, f.offset + f.width)) return Bytes(f, rec);
      return {FieldContent::Form::kNumber, static_cast<double>(GetWhole(rec, f.offset)), {}};
    case FieldKind::kText: {
      std::string text = RawBytes(rec, f.offset, f.width);
      if (!IsPrintableUtf8(text)) return Bytes(f, rec);
      text.erase(text.find_last_not_of(' ') + 1);
      return {FieldContent::Form::kText, 0, text};
    }
    case FieldKind::kReserved:
      break;
  }
  return Bytes(f, rec);
}

void WriteField(const FieldDescription& f, const FieldContent& c, Record& rec) {
  switch (c.form) {
    case FieldContent::Form::kNumber:
      if (f.kind == FieldKind::kWhole)
        PutWhole(rec, f.offset, f.width, static_cast<int16_t>(c.number));
      else
        PutReal(rec, f.offset, f.width, static_cast<float>(c.number));
      return;
    case FieldContent::Form::kText:
      PutText(rec, f.offset, f.width, c.text);
      return;
    case FieldContent::Form::kBytes:
      for (size_t i = 0; i < f.width; ++i)
        rec[f.offset + i] = i < c.text.size() ? static_cast<uint8_t>(c.text[i]) : 0;
      return;
  }
}

Record EncodeReals(const FileDescription& d, std::span<const float> values) {
  Record rec(d.length, ' ');
  for (size_t i = 0; i < values.size(); ++i) PutReal(rec, d.fields[i].offset, d.fields[i].width, values[i]);
  return rec;
}

void DecodeReals(const FileDescription& d, const Record& rec, std::span<float> values) {
  for (size_t i = 0; i < values.size(); ++i) values[i] = GetReal(rec, d.fields[i].offset);
}

std::string ByteRange(const FieldDescription& f) {
  return std::to_string(f.offset) + "-" + std::to_string(f.offset + f.width - 1);
}

}  // namespace kovex
