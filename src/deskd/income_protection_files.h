// KVX8.DAT, the data file of module 8: income protection J(1) to J(7), 70
// bytes (see deskd/deskd_files.h for the fields).
#pragma once

#include "common/fields.h"
#include "common/file_description.h"
#include "common/module_files.h"
#include "deskd/income_protection_figures.h"

namespace kovex {

// What every field of the file holds; the codec below walks it.
const FileDescription& IncomeProtectionFileDescription();

// The codec; a field that holds no finite real (a damaged file) reads as a
// finite one.
Record EncodeIncomeProtection(const IncomeProtectionItems& in);
IncomeProtectionItems DecodeIncomeProtection(const Record& rec);

}  // namespace kovex
