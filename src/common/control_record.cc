// OPNS.CTR codec.
#include "common/control_record.h"

#include <cmath>

#include "common/data_store.h"

namespace kovex {

const char* PrinterTypeText(float printer_type) {
  return Is(printer_type, 1) ? "LASER PRINTER" : "REGULAR PRINTER";
}

// Row order is part of the format: EncodeControl and DecodeControl pair row i with value[i], so
// rows and array must change together.
const FileDescription& ControlFileDescription() {
  static const FileDescription d{kControlFile.name, kControlFile.length, {
      {0, 2, FieldKind::kWhole, "", "run mode", "whole number"},
      {2, 2, FieldKind::kWhole, "", "presentation flag", "whole number"},
      {4, 2, FieldKind::kWhole, "", "selected module", "whole number"},
      {6, 2, FieldKind::kWhole, "", "disk set-up", "whole number"},
      {8, 5, FieldKind::kWhole, "", "value 5", "whole number"},
      {13, 2, FieldKind::kWhole, "", "value 6", "whole number"},
      {15, 2, FieldKind::kWhole, "", "mode flag", "whole number"},
      {17, 4, FieldKind::kWhole, "", "return code", "whole number"},
      {21, 4, FieldKind::kWhole, "", "value 9", "whole number"},
      {25, 2, FieldKind::kWhole, "", "printer type", "whole number"},
  }};
  return d;
}

int16_t ToStoredWhole(float v) {
  // NaN fails both range comparisons below and would reach the cast, where its result is
  // undefined.
  if (std::isnan(v)) return 0;
  // Rounding comes before the clamp, so 32767.5 becomes 32768 and is then held at 32767.
  double r = std::round(static_cast<double>(v));
  if (r < -32768) return -32768;
  if (r > 32767) return 32767;
  return static_cast<int16_t>(r);
}

Record EncodeControl(const ControlRecord& c) {
  // Starting from blanks leaves filler after each two-byte number: 11 in the five-byte field at
  // offset 8 becomes 0B 00 20 20 20.
  Record rec(kControlFile.length, ' ');
  const std::vector<FieldDescription>& fields = ControlFileDescription().fields;
  for (size_t i = 0; i < fields.size(); ++i)
    PutWhole(rec, fields[i].offset, fields[i].width, ToStoredWhole(c.value[i]));
  return rec;
}

ControlRecord DecodeControl(const Record& rec) {
  ControlRecord c;
  const std::vector<FieldDescription>& fields = ControlFileDescription().fields;
  // The width isn't passed, so filler is ignored; bytes 02 01 at offset 6 give 2 + 256 = 258.
  for (size_t i = 0; i < fields.size(); ++i) c.value[i] = GetWhole(rec, fields[i].offset);
  return c;
}

ControlRecord ReadControl(DataStore& store) {
  // An unreadable file also yields ten zeros here, but the store then refuses WriteControl.
  return DecodeControl(store.Read(kControlFile));
}

Status WriteControl(DataStore& store, const ControlRecord& c) {
  return store.Write(kControlFile.name, EncodeControl(c));
}

}  // namespace kovex
