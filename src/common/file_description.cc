// Reading and writing one described field of a record.
#include "common/file_description.h"

#include <cfloat>
#include <cmath>

namespace kovex {

namespace {

// True when every byte from `from` up to, but not including, `to` is there and is a blank. A byte
// past the record's end counts as not blank, so a record that stops inside the filler makes
// ReadField fall back to raw bytes. An empty range is true: a real field 4 bytes wide has no
// filler to fail on.
bool BlankFrom(const Record& rec, size_t from, size_t to) {
  for (size_t b = from; b < to; ++b)
    if (b >= rec.size() || rec[b] != ' ') return false;
  return true;
}

// Gives exactly `width` bytes whatever the record's length, with zeros for those past its end.
std::string RawBytes(const Record& rec, size_t offset, size_t width) {
  std::string s;
  for (size_t b = offset; b < offset + width; ++b) s += static_cast<char>(b < rec.size() ? rec[b] : 0);
  return s;
}

FieldContent Bytes(const FieldDescription& f, const Record& rec) {
  return {FieldContent::Form::kBytes, 0, RawBytes(rec, f.offset, f.width)};
}

}  // namespace

Status CheckReal(double v) {
  // The range is tested on the double, before WriteField narrows it to a float: 1e39 is finite as
  // a double but above FLT_MAX. NaN needs the isfinite test, since its comparison with FLT_MAX is
  // false.
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return Status::Error(kExitDataError, "not a finite 32-bit real");
  return Status::Ok();
}

Status CheckWhole(double v) {
  // Written as a negated "all of these hold" so that NaN, which compares false with everything, is
  // refused too. An infinity equals its own trunc but fails the range.
  if (!(v == std::trunc(v) && v >= -32768 && v <= 32767))
    return Status::Error(kExitDataError, "not a whole number from -32768 to 32767");
  return Status::Ok();
}

Status CheckText(const FieldDescription& f, std::string_view text) {
  if (!IsPrintableUtf8(text)) return Status::Error(kExitDataError, "a text holding a control character");
  // Both sizes are in bytes, so an accented letter of two bytes counts twice.
  if (text.size() > f.width)
    return Status::Error(kExitDataError, "text too long: " + std::to_string(text.size()) +
                                             " bytes, the field holds " + std::to_string(f.width));
  return Status::Ok();
}

const FieldDescription* FileDescription::Find(std::string_view name) const {
  for (const FieldDescription& f : fields)
    if (f.name == name) return &f;
  return nullptr;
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
      // Tested over the whole width before the blanks go, so a character cut off at the field's
      // end sends the field to raw bytes.
      if (!IsPrintableUtf8(text)) return Bytes(f, rec);
      // For a field of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0:
      // everything is erased and the text is empty.
      text.erase(text.find_last_not_of(' ') + 1);
      return {FieldContent::Form::kText, 0, text};
    }
    case FieldKind::kReserved:
    case FieldKind::kUnused:
      break;
  }
  return Bytes(f, rec);
}

// Undoes ReadField: the form of the content, not the kind of the field, chooses the way of
// writing, so raw bytes can go back into a field of any kind. The kind matters only for a number,
// where everything but kWhole is written as a real.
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
      // Bytes shorter than the field are filled up with zeros, not blanks.
      for (size_t i = 0; i < f.width; ++i)
        rec[f.offset + i] = i < c.text.size() ? static_cast<uint8_t>(c.text[i]) : 0;
      return;
  }
}

// The description must have at least as many fields as there are values; fields beyond them stay
// blank.
Record EncodeReals(const FileDescription& d, std::span<const float> values) {
  Record rec(d.length, ' ');
  for (size_t i = 0; i < values.size(); ++i) PutReal(rec, d.fields[i].offset, d.fields[i].width, values[i]);
  return rec;
}

void DecodeReals(const FileDescription& d, const Record& rec, std::span<float> values) {
  for (size_t i = 0; i < values.size(); ++i) values[i] = GetReal(rec, d.fields[i].offset);
}

// The last byte is included: offset 4 and width 6 give "4-9". The width must be at least 1.
std::string ByteRange(const FieldDescription& f) {
  return std::to_string(f.offset) + "-" + std::to_string(f.offset + f.width - 1);
}

}  // namespace kovex
