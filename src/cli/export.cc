// The figures of the data folder by name.
#include "cli/export.h"

#include <bit>
#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "cli/data_files.h"
#include "common/data_store.h"

namespace kovex {

// Undoes what ReadDataFolder did to the record: the zero fill of a short file is cut off again,
// and the tail of a long one is put back. A 6-byte file with a record of 108 gives 6 bytes.
Record DataFile::Bytes() const {
  Record bytes = record;
  if (length) bytes.resize(*length);
  bytes.insert(bytes.end(), extra.begin(), extra.end());
  return bytes;
}

std::string DataFile::LengthNote() const {
  const std::string name(description->file), of = " its record of " + std::to_string(description->length);
  if (length) return name + " is " + std::to_string(*length) + " bytes, shorter than" + of;
  if (!extra.empty())
    return name + " is " + std::to_string(description->length + extra.size()) + " bytes, " +
           std::to_string(extra.size()) + " more than" + of;
  return {};
}

// Appends to `files`, so on an error the files read before the failing one are still in it.
Status ReadDataFolder(DataStore& store, std::vector<DataFile>& files) {
  for (const FileDescription* d : DataFileDescriptions()) {
    ReadResult r = store.ReadWholeFile(d->file);
    if (r.status == ReadStatus::kNotFound) continue;
    if (r.status != ReadStatus::kOkay) return Status::Error(r.error);
    DataFile f{d, std::move(r.record)};
    // The true size must be noted before the resize below, which makes every record exactly its
    // described length. A file of 6 bytes with a record of 108 gets length 6; one of 112 gets
    // bytes 108 to 111 as `extra`; one of 108 gets neither.
    if (f.record.size() < d->length) f.length = f.record.size();
    if (f.record.size() > d->length) f.extra.assign(f.record.begin() + static_cast<std::ptrdiff_t>(d->length), f.record.end());
    f.record.resize(d->length, 0);
    files.push_back(std::move(f));
  }
  return Status::Ok();
}

std::string RealText(float v) {
  char buf[48];
  // Given a float and no precision, to_chars writes the shortest text that reads back to it. It
  // adds no terminating zero, so the string ends at r.ptr.
  std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

namespace {

// The double that the JSON writer prints as the real's shortest text, so that
// 0.1 reads "0.1" and not the double nearest to the real.
double JsonReal(float v) {
  // Widening 0.1f directly would print as 0.10000000149011612; going through the text "0.1" gives
  // the double that prints as 0.1.
  double d = std::strtod(RealText(v).c_str(), nullptr);
  // Compares bits, not values, so that -0 and 0 count as different and a NaN can equal itself.
  // Where the text does not lead back to the same real, the plain widening is used.
  if (std::bit_cast<uint32_t>(static_cast<float>(d)) != std::bit_cast<uint32_t>(v)) d = v;
  return d;
}

std::string NumberText(const FieldDescription& f, double number) {
  if (f.kind == FieldKind::kWhole) return std::to_string(static_cast<int>(number));
  // Narrowed to float first, since the shortest text of the double could show digits the real does
  // not hold.
  return RealText(static_cast<float>(number));
}

// A text as a spreadsheet takes it as text, never as a formula: one that
// begins with "=", "+", "-", "@", a tab or a carriage return gets an
// apostrophe before it (the CSV is written for reading, never read back).
std::string SpreadsheetText(const std::string& s) {
  // Only text fields pass through here; a negative number goes through NumberText and keeps its
  // bare minus sign.
  if (!s.empty() && std::string_view("=+-@\t\r").find(s[0]) != std::string_view::npos) return "'" + s;
  return s;
}

// Quotes inside a quoted field are doubled: a 5" pipe becomes "a 5"" pipe".
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

}  // namespace

// Both ends are inclusive: a record of 108 with 4 extra bytes gives "108-111". `extra` must not be
// empty, or the end would come before the start; the callers here test that first.
std::string ExtraRange(const DataFile& file) {
  return std::to_string(file.description->length) + "-" +
         std::to_string(file.description->length + file.extra.size() - 1);
}

std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // The bytes must be unsigned: 0x9F as a signed char is negative and would index before the
  // table. Here it gives 9 and 15, so "9F".
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// Takes both cases of letter, though ToHex writes capitals only. An empty text gives an empty
// string, not nullopt.
std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return bytes;
}

nlohmann::ordered_json ExportJson(const std::vector<DataFile>& files) {
  // The ordered kind keeps members as inserted, so files follow the order of `files` and fields
  // that of their description.
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const DataFile& file : files) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const FieldDescription& f : file.description->fields) {
      nlohmann::ordered_json entry = {{"bytes", ByteRange(f)}};
      if (!f.code.empty()) entry["code"] = f.code;
      entry["unit"] = f.unit;
      FieldContent c = ReadField(f, file.record);
      switch (c.form) {
        case FieldContent::Form::kNumber:
          // Stored as an int so that the writer prints 7 and not 7.0.
          if (f.kind == FieldKind::kWhole)
            entry["value"] = static_cast<int>(c.number);
          else
            entry["value"] = JsonReal(static_cast<float>(c.number));
          break;
        case FieldContent::Form::kText:
          entry["value"] = c.text;
          break;
        case FieldContent::Form::kBytes:
          entry["hex"] = ToHex(c.text);
          break;
      }
      fields[std::string(f.name)] = std::move(entry);
    }
    if (file.length) fields[std::string(kLengthEntry)] = {{"unit", "bytes"}, {"value", *file.length}};
    if (!file.extra.empty())
      fields[std::string(kExtraEntry)] = {{"bytes", ExtraRange(file)},
                                          {"unit", "hex"},
                                          {"hex", ToHex(std::string(file.extra.begin(), file.extra.end()))}};
    doc[std::string(file.description->file)] = std::move(fields);
  }
  return doc;
}

std::string ExportJsonText(const std::vector<DataFile>& files) { return ExportJson(files).dump(2) + "\n"; }

std::string ExportCsv(const std::vector<DataFile>& files) {
  std::string out = "file,field,code,name,value,unit\r\n";
  for (const DataFile& file : files) {
    for (const FieldDescription& f : file.description->fields) {
      FieldContent c = ReadField(f, file.record);
      std::string value, unit(f.unit);
      switch (c.form) {
        case FieldContent::Form::kNumber:
          value = NumberText(f, c.number);
          break;
        case FieldContent::Form::kText:
          value = SpreadsheetText(c.text);
          break;
        case FieldContent::Form::kBytes:
          value = ToHex(c.text);
          unit = "hex";
          break;
      }
      // Five cells, each followed by a comma; the unit is added after the loop because a line end
      // follows it instead.
      for (const std::string& cell : {std::string(file.description->file), ByteRange(f), std::string(f.code),
                                      std::string(f.name), value}) {
        out += CsvField(cell);
        out += ',';
      }
      out += CsvField(unit);
      out += "\r\n";
    }
    const std::string name(file.description->file);
    // The length belongs to no byte range and has no code, so both cells stay empty:
    // "KVXB2.DAT,,,length of the file,6,bytes".
    if (file.length) out += name + ",,," + std::string(kLengthEntry) + "," + std::to_string(*file.length) + ",bytes\r\n";
    if (!file.extra.empty())
      out += name + "," + ExtraRange(file) + ",," + std::string(kExtraEntry) + "," +
             ToHex(std::string(file.extra.begin(), file.extra.end())) + ",hex\r\n";
  }
  return out;
}

}  // namespace kovex
