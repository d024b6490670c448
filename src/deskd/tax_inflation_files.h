// KVX9.DAT, the data file of module 9: the tax and inflation impact N(1)
// and N(2), 20 bytes (see deskd/deskd_files.h for the fields).
#pragma once

#include "common/fields.h"
#include "common/file_description.h"
#include "common/module_files.h"
#include "deskd/tax_inflation_figures.h"

namespace kovex {

// What every field of the file holds; the codec below walks it.
const FileDescription& TaxInflationFileDescription();

// The codec; a field that holds no finite real (a damaged file) reads as a
// finite one.
Record EncodeTaxInflation(const TaxInflationItems& in);
TaxInflationItems DecodeTaxInflation(const Record& rec);

}  // namespace kovex
