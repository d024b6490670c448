// The data files of DESKD's modules, one record each of numeric fields of
// 10 bytes (a 32-bit real least significant byte first, then blanks):
// KVX7.DAT, capital needs I(1) to I(10), 100 bytes; KVX8.DAT, income
// protection J(1) to J(7), 70 bytes; KVX9.DAT, tax and inflation impact N(1)
// and N(2), 20 bytes. Module 10 keeps no file.
#pragma once

#include "common/fields.h"
#include "common/file_description.h"
#include "deskd/deskd_figures.h"

namespace kovex {

inline constexpr RecordFile kCapitalNeedsFile{"KVX7.DAT", 100};
inline constexpr RecordFile kIncomeProtectionFile{"KVX8.DAT", 70};
inline constexpr RecordFile kTaxInflationFile{"KVX9.DAT", 20};

// What every field of each file holds; the codecs below walk these.
const FileDescription& CapitalNeedsFileDescription();
const FileDescription& IncomeProtectionFileDescription();
const FileDescription& TaxInflationFileDescription();

// A field that holds no finite real (a damaged file) reads as a finite one:
// NaN as 0, an infinity as the largest real of its sign.
Record EncodeCapitalNeeds(const CapitalNeedsItems& in);
CapitalNeedsItems DecodeCapitalNeeds(const Record& rec);
Record EncodeIncomeProtection(const IncomeProtectionItems& in);
IncomeProtectionItems DecodeIncomeProtection(const Record& rec);
Record EncodeTaxInflation(const TaxInflationItems& in);
TaxInflationItems DecodeTaxInflation(const Record& rec);

}  // namespace kovex
