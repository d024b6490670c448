// `kovex export`: every data file present in the data folder as named
// figures, in JSON or CSV.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/file_description.h"
#include "common/status.h"

namespace kovex {

class DataStore;

// One data file as the programs read it: its record, zero-filled where the
// file is shorter.
struct DataFile {
  const FileDescription* description;
  Record record;
};

// Reads every known data file that exists in the folder, in the registry's
// order. Fails, with its error text, at a file that exists but cannot be
// read (a folder or other non-regular file included).
Status ReadDataFolder(DataStore& store, std::vector<DataFile>& files);

// The shortest decimal text that reads back as exactly this real ("0.1",
// "1e-07", "52000").
std::string RealText(float v);

// One object per file, one member per field named as the file's
// description names it, in byte order:
//   "KVXA2.DAT": {"your yearly salary": {"bytes": "0-9", "code": "B(1)",
//                 "unit": "dollars", "value": 60000.0}, ...}
// A field whose bytes are not what its writer would produce from a value,
// and every reserved byte range, carries "hex" in place of "value".
nlohmann::ordered_json ExportJson(const std::vector<DataFile>& files);

// The same as the text `kovex export` writes: indented by two, with a line
// end after the closing brace.
std::string ExportJsonText(const std::vector<DataFile>& files);

// One row per field after a header row: file, field (its bytes), code,
// name, value, unit ("hex" when the value is given as bytes). RFC 4180:
// CRLF line ends, a field quoted when it holds a comma, a quote or a line
// end.
std::string ExportCsv(const std::vector<DataFile>& files);

// Upper-case hex of the bytes, and back (nullopt for anything but pairs of
// hex digits).
std::string ToHex(const std::string& bytes);
std::optional<std::string> FromHex(const std::string& hex);

}  // namespace kovex
