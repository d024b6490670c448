// Field layout of KVX9.DAT.
#include "deskd/tax_inflation_files.h"

#include <cmath>

#include "common/figure_rows.h"
#include "deskd/deskd_files.h"

namespace kovex {

namespace {

// Ties each input to its N() code and wording; the file's description, the encoder and the decoder
// are all built on this one table.
constexpr FigureRow<TaxInflationItems> kRows[] = {
    {&TaxInflationItems::amount, "N(1)", "amount invested"},
    {&TaxInflationItems::years, "N(2)", "years", "years"},
};
constexpr FigureRecord<TaxInflationItems> kRecord{kTaxInflationFile, kDeskdFieldWidth, kRows};

}  // namespace

const FileDescription& TaxInflationFileDescription() {
  static const FileDescription d = kRecord.Description();
  return d;
}

Record EncodeTaxInflation(const TaxInflationItems& in) { return kRecord.Encode(in); }

TaxInflationItems DecodeTaxInflation(const Record& rec) {
  TaxInflationItems out;
  kRecord.Decode(rec, out);
  // Brings each decoded figure into the range of a stored real before anything is computed from
  // it.
  for (const FigureRow<TaxInflationItems>& row : kRows) out.*row.figure = StoreReal(D(out.*row.figure));
  // Comes after that step, so it cuts a finite number: 7.5 years in the file is read as 7.
  out.years = std::trunc(out.years);
  return out;
}

}  // namespace kovex
