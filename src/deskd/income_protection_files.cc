// Field layout of KVX8.DAT.
#include "deskd/income_protection_files.h"

#include <cmath>

#include "deskd/deskd_files.h"

namespace kovex {

// Turns the income protection items into a KVX8.DAT record and back. One field table drives both
// directions, so its order has to stay that of the item array, and changing it changes how files
// already saved are read.
const FileDescription& IncomeProtectionFileDescription() {
  static const FileDescription d{kIncomeProtectionFile.name, kIncomeProtectionFile.length, {
      DeskdField(1, "J(1)", "monthly income needed while disabled", "dollars"),
      DeskdField(2, "J(2)", "group disability benefit", "dollars"),
      DeskdField(3, "J(3)", "individual disability policies", "dollars"),
      DeskdField(4, "J(4)", "social security disability benefit", "dollars"),
      DeskdField(5, "J(5)", "other income that continues", "dollars"),
      DeskdField(6, "J(6)", "waiting period in months", "number"),
      DeskdField(7, "J(7)", "years the protection must last", "years"),
  }};
  return d;
}

Record EncodeIncomeProtection(const IncomeProtectionItems& in) {
  return EncodeReals(IncomeProtectionFileDescription(), in.item);
}
IncomeProtectionItems DecodeIncomeProtection(const Record& rec) {
  IncomeProtectionItems out;
  DecodeFinite(IncomeProtectionFileDescription(), rec, out.item);
  // The years are taken as whole: a stored 20.5 reads as 20. This follows DecodeFinite because
  // that call fills the items.
  out.J(7) = std::trunc(out.J(7));
  return out;
}

}  // namespace kovex
