// Field layout of KVX9.DAT.
#include "deskd/tax_inflation_files.h"

#include "deskd/deskd_files.h"

namespace kovex {

const FileDescription& TaxInflationFileDescription() {
  static const FileDescription d{kTaxInflationFile.name, kTaxInflationFile.length, {
      DeskdField(1, "N(1)", "amount invested", "dollars"),
      DeskdField(2, "N(2)", "years", "years"),
  }};
  return d;
}

Record EncodeTaxInflation(const TaxInflationItems& in) {
  return EncodeReals(TaxInflationFileDescription(), std::array<float, 2>{in.amount, in.years});
}
TaxInflationItems DecodeTaxInflation(const Record& rec) {
  std::array<float, 2> v = DecodeFinite<2>(TaxInflationFileDescription(), rec);
  return {v[0], v[1]};
}

}  // namespace kovex
