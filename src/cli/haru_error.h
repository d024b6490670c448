// The first error libharu reports while a PDF is made, and its text.
#pragma once

#include <hpdf.h>

#include <cstdio>
#include <string>

namespace kovex {

struct HaruError {
  HPDF_STATUS code = HPDF_OK;
  HPDF_STATUS detail = 0;
};

// libharu's error handler: keeps the first error in the HaruError `data`.
inline void OnHaruError(HPDF_STATUS code, HPDF_STATUS detail, void* data) {
  HaruError* e = static_cast<HaruError*>(data);
  if (e->code == HPDF_OK) *e = {code, detail};
}

inline std::string Describe(const HaruError& e) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "the PDF library failed (error 0x%04X, detail %u)", static_cast<unsigned>(e.code),
                static_cast<unsigned>(e.detail));
  return buf;
}

}  // namespace kovex
