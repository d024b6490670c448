// Byte-level encoding of the fields of the fixed-record data files: a 32-bit
// real stored least significant byte first at the start of a field whose
// remaining bytes are blanks, and blank-filled text fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovex {

// A data file of the family: its name and the length of its one record.
struct RecordFile {
  const char* name;
  size_t length;
};

using Record = std::vector<uint8_t>;

// Writes v into rec[offset, offset+width): 4 bytes little-endian, then blanks.
void PutReal(Record& rec, size_t offset, size_t width, float v);
// Reads the first 4 bytes of the field at offset (zeros past the record end)
// as a figure. An infinity or NaN, which only a damaged file or an outside
// writer can hold, reads as 0.
float GetReal(const Record& rec, size_t offset);
// The same 4 bytes as they stand, for a field that is only carried through.
float GetRawReal(const Record& rec, size_t offset);

// Writes w into rec[offset, offset+width): 2 bytes, low byte first, then
// blanks.
void PutWhole(Record& rec, size_t offset, size_t width, int16_t w);
// Reads the first 2 bytes of the field at offset (zeros past the record end).
int16_t GetWhole(const Record& rec, size_t offset);

// Text left-justified, blank-filled, cut at the width (never inside a UTF-8
// character).
void PutText(Record& rec, size_t offset, size_t width, std::string_view text);
std::string GetText(const Record& rec, size_t offset, size_t width);

}  // namespace kovex
