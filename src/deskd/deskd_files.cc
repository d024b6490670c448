// The fields of DESKD's module files.
#include "deskd/deskd_files.h"

namespace kovex {

FieldDescription DeskdField(size_t n, std::string_view code, std::string_view name, std::string_view unit) {
  return RealField(kDeskdFieldWidth, n, code, name, unit);
}

}  // namespace kovex
