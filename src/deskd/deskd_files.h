// The data files of DESKD's modules hold one record each of numeric fields
// of 10 bytes (a 32-bit real least significant byte first, then blanks);
// each module's file and its codec stand in its *_files.h. Module 10 keeps
// no file. Years are whole where they are typed, and a decoder cuts years
// saved with a fraction before that rule, so that every reader (the module,
// the recap, the plan's results) counts the years the screen shows.
#pragma once

#include <array>
#include <string_view>

#include "common/fields.h"
#include "common/file_description.h"
#include "common/real_math.h"

namespace kovex {

// The width of every field of a module file.
inline constexpr size_t kDeskdFieldWidth = 10;

// Field n (from 1) of a module file.
FieldDescription DeskdField(size_t n, std::string_view code, std::string_view name, std::string_view unit);

// The reals of the record, each finite: a field that holds an infinity or a
// NaN (a damaged file) reads as 0, as GetReal reads it.
template <size_t N>
void DecodeFinite(const FileDescription& d, const Record& rec, std::array<float, N>& out) {
  DecodeReals(d, rec, out);
  for (float& v : out) v = StoreReal(D(v));
}

}  // namespace kovex
