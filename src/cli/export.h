// `kovex export`: every data file present in the data folder as named
// figures, in JSON or CSV.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/file_description.h"
#include "common/status.h"

namespace kovex {

class DataStore;

// One data file: its record as the programs read it, zero-filled where the
// file is shorter, and what the file holds beyond that, so that its bytes
// are carried exactly.
struct DataFile {
  const FileDescription* description;
  Record record;
  // Set when the file is shorter than its record: its length.
  std::optional<size_t> length = std::nullopt;
  // The bytes past the record of a file longer than it.
  Record extra = {};

  // The file's bytes exactly.
  Record Bytes() const;
  // Says how the file's length differs from its record's ("KVXB2.DAT is
  // 30 bytes, shorter than its record of 108"); empty when it does not.
  std::string LengthNote() const;
};

// The entries of a file's object beside its fields: the length of a file
// shorter than its record, and the bytes past the record of a longer one.
inline constexpr std::string_view kLengthEntry = "length of the file";
inline constexpr std::string_view kExtraEntry = "bytes past the record";

// Reads every known data file that exists in the folder, whole, in the
// registry's order. Fails, with its error text, at a file that exists but
// cannot be read (a folder or other non-regular file included).
Status ReadDataFolder(DataStore& store, std::vector<DataFile>& files);

// The shortest decimal text that reads back as exactly this real ("0.1",
// "1e-07", "52000").
std::string RealText(float v);

// One object per file, one member per field named as the file's
// description names it, in byte order:
//   "KVXA2.DAT": {"your yearly salary": {"bytes": "0-9", "code": "B(1)",
//                 "unit": "dollars", "value": 60000.0}, ...}
// A field whose bytes are not what its writer would produce from a value,
// and every reserved byte range, carries "hex" in place of "value". A file
// shorter than its record ends with
//   "length of the file": {"unit": "bytes", "value": 30}
// (its fields read as the zeros the programs read past its end), one longer
// with
//   "bytes past the record": {"bytes": "108-111", "unit": "hex", "hex": "..."}
nlohmann::ordered_json ExportJson(const std::vector<DataFile>& files);

// The same as the text `kovex export` writes: indented by two, with a line
// end after the closing brace.
std::string ExportJsonText(const std::vector<DataFile>& files);

// One row per field after a header row: file, field (its bytes), code,
// name, value, unit ("hex" when the value is given as bytes), and a row for
// the length or the bytes past the record as in the JSON. RFC 4180:
// CRLF line ends, a field quoted when it holds a comma, a quote or a line
// end.
std::string ExportCsv(const std::vector<DataFile>& files);

// The byte range of a file's bytes past its record ("108-111").
std::string ExtraRange(const DataFile& file);

// Upper-case hex of the bytes, and back (nullopt for anything but pairs of
// hex digits).
std::string ToHex(const std::string& bytes);
std::optional<std::string> FromHex(const std::string& hex);

}  // namespace kovex
