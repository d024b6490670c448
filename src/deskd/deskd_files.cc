// The fields of DESKD's module files.
#include "deskd/deskd_files.h"

namespace kovex {

namespace {

constexpr size_t kFieldWidth = 10;

}  // namespace

FieldDescription DeskdField(size_t n, std::string_view code, std::string_view name, std::string_view unit) {
  return RealField(kFieldWidth, n, code, name, unit);
}

}  // namespace kovex
