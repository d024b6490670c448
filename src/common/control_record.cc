// OPNS.CTR codec.
#include "common/control_record.h"

#include <cmath>

#include "common/data_store.h"

namespace kovex {

const char* PrinterTypeText(float printer_type) {
  return Is(printer_type, 1) ? "LASER PRINTER" : "REGULAR PRINTER";
}

namespace {
constexpr std::array<size_t, 10> kWidths = {2, 2, 2, 2, 5, 2, 2, 4, 4, 2};
}

int16_t ToStoredWhole(float v) {
  if (std::isnan(v)) return 0;
  double r = std::round(static_cast<double>(v));
  if (r < -32768) return -32768;
  if (r > 32767) return 32767;
  return static_cast<int16_t>(r);
}

Record EncodeControl(const ControlRecord& c) {
  Record rec;
  for (size_t i = 0; i < kWidths.size(); ++i) {
    uint16_t w = static_cast<uint16_t>(ToStoredWhole(c.value[i]));
    rec.push_back(static_cast<uint8_t>(w & 0xFF));
    rec.push_back(static_cast<uint8_t>(w >> 8));
    for (size_t k = 2; k < kWidths[i]; ++k) rec.push_back(' ');
  }
  return rec;
}

ControlRecord DecodeControl(const Record& rec) {
  ControlRecord c;
  size_t off = 0;
  for (size_t i = 0; i < kWidths.size(); ++i) {
    uint16_t w = 0;
    if (off + 1 < rec.size()) w = static_cast<uint16_t>(rec[off] | (rec[off + 1] << 8));
    c.value[i] = static_cast<float>(static_cast<int16_t>(w));
    off += kWidths[i];
  }
  return c;
}

ControlRecord ReadControl(const DataStore& store) {
  return DecodeControl(store.Read(kControlFile, kControlLength));
}

std::optional<std::string> WriteControl(const DataStore& store, const ControlRecord& c) {
  return store.Write(kControlFile, EncodeControl(c));
}

}  // namespace kovex
