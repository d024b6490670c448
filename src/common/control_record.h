// The control record: ten reals that travel with control from program to
// program in OPNS.CTR (27 bytes; fields of 2,2,2,2,5,2,2,4,4,2 bytes, each a
// 16-bit signed whole number, low byte first, blank-filled).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/fields.h"
#include "common/file_description.h"
#include "common/status.h"

namespace kovex {

class DataStore;

inline constexpr RecordFile kControlFile{"OPNS.CTR", 27};

struct ControlRecord {
  std::array<float, 10> value{};  // values 1 to 10 at indexes 0 to 9

  float& run_mode() { return value[0]; }
  float& presentation_flag() { return value[1]; }
  float& selected_module() { return value[2]; }
  float& disk_setup() { return value[3]; }
  float& mode_flag() { return value[6]; }
  float& return_code() { return value[7]; }
  float& printer_type() { return value[9]; }
  float run_mode() const { return value[0]; }
  float presentation_flag() const { return value[1]; }
  float selected_module() const { return value[2]; }
  float disk_setup() const { return value[3]; }
  float mode_flag() const { return value[6]; }
  float return_code() const { return value[7]; }
  float printer_type() const { return value[9]; }
};

// A control value (or an answer) compared with a whole number, exactly.
inline bool Is(float v, int n) { return v == static_cast<float>(n); }

// How the printer type is named on screen: "LASER PRINTER" for 1,
// "REGULAR PRINTER" for any other value.
const char* PrinterTypeText(float printer_type);

// Rounds to the nearest whole number (halves away from zero) and clamps to
// -32768..32767; NaN stores 0.
int16_t ToStoredWhole(float v);

Record EncodeControl(const ControlRecord& c);
// A short record reads as 0 for every missing field.
ControlRecord DecodeControl(const Record& rec);

// OPNS.CTR field by field: the ten values by name (5, 6 and 9 have none),
// whole numbers each.
const FileDescription& ControlFileDescription();

ControlRecord ReadControl(DataStore& store);
// A failure's error text names the file and the reason.
Status WriteControl(DataStore& store, const ControlRecord& c);

}  // namespace kovex
