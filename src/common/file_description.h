// What every byte of a data file means: each field's place, its kind, its
// item code, its name and its unit. Each file's description stands beside
// that file's codec; the export and import of the `kovex` command walk them
// to give the figures of a data folder by name and to write them back byte
// for byte. Every byte of a record belongs to exactly one field, reserved
// and unused byte ranges included, so that nothing is lost on the way.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fields.h"
#include "common/status.h"
#include "common/text.h"  // IsPrintableUtf8, for the readers of text fields

namespace kovex {

enum class FieldKind {
  kReal,      // a 32-bit real in the first 4 bytes, blanks after
  kWhole,     // a 16-bit signed whole number in the first 2 bytes, blanks after
  kText,      // text, left-justified and blank-filled
  kReserved,  // bytes no program of the family gives a meaning: kept as they are
  kUnused,    // bytes past a record's last field that no program ever writes: kept as they are
};

struct FieldDescription {
  size_t offset;
  size_t width;
  FieldKind kind;
  std::string_view code;  // the item code ("B(1)"), or empty
  std::string_view name;  // unique within its file
  std::string_view unit;  // "dollars", "percent", "years", "number", "whole number", "text", "hex"
};

struct FileDescription {
  std::string_view file;  // "GEN1.DAT"
  size_t length;          // the record length
  std::vector<FieldDescription> fields;  // in byte order, covering the record

  // The field named `name`, or nullptr.
  const FieldDescription* Find(std::string_view name) const;
};

// The content of one field as it is exported: a number (the real, or the
// whole number of the control record), a text (without its blank filler)
// or, for reserved bytes and for any field whose bytes are not what its
// writer would produce from a value (foreign filler, an infinity or NaN, a
// text that is not printable UTF-8), the raw bytes.
struct FieldContent {
  enum class Form { kNumber, kText, kBytes };
  Form form = Form::kBytes;
  double number = 0;
  std::string text;  // kText: the text; kBytes: the bytes
};

// Whether a value typed or imported suits a field of its kind: a finite
// 32-bit real; a whole number from -32768 to 32767; printable UTF-8 text
// within the field's width. A failure's error text says why, its exit status
// is kExitDataError.
Status CheckReal(double v);
Status CheckWhole(double v);
Status CheckText(const FieldDescription& f, std::string_view text);

// Reads the field out of a record (bytes past the record's end read as 0).
FieldContent ReadField(const FieldDescription& f, const Record& rec);
// Writes the content into the field's bytes of the record, which must be at
// least as long as the field's end. A number must suit the field (a finite
// 32-bit real, or a whole number from -32768 to 32767); a text is cut at the
// width; bytes beyond the width are dropped.
void WriteField(const FieldDescription& f, const FieldContent& c, Record& rec);

// A record of the described file with `values` in its first fields, one each
// in order (a real in the first 4 bytes of the field, blanks after), and
// blanks everywhere else.
Record EncodeReals(const FileDescription& d, std::span<const float> values);
// The reals of the record's first values.size() fields, in order.
void DecodeReals(const FileDescription& d, const Record& rec, std::span<float> values);

// Field n (from 1) of a record whose fields stand one after another, each
// `width` bytes wide: a real.
constexpr FieldDescription RealField(size_t width, size_t n, std::string_view code, std::string_view name,
                                     std::string_view unit = "dollars") {
  return {width * (n - 1), width, FieldKind::kReal, code, name, unit};
}

// The real of a numeric field (see GetReal), and the real put into it with
// its blank filler (see PutReal).
inline float GetReal(const Record& rec, const FieldDescription& f) { return GetReal(rec, f.offset); }
inline void PutReal(Record& rec, const FieldDescription& f, float v) { PutReal(rec, f.offset, f.width, v); }
// The same for a text field (see GetText and PutText).
inline std::string GetText(const Record& rec, const FieldDescription& f) { return GetText(rec, f.offset, f.width); }
inline void PutText(Record& rec, const FieldDescription& f, std::string_view text) {
  PutText(rec, f.offset, f.width, text);
}

// "0-9": the field's first and last byte.
std::string ByteRange(const FieldDescription& f);

}  // namespace kovex
