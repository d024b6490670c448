/*
 * Checks the byte layout of the three module files by encoding items, comparing the record with
 * one built field by field here, and decoding it again. The expected records come from a helper
 * that places each real in a ten-byte field, so encoder and decoder are not merely tested against
 * each other. Short, zero-filled and damaged records then go through the decoders, which must
 * still give usable numbers.
 */
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace kovex {
namespace {

// The four bytes of a real, least significant first, then six blanks.
Record Field(float v) {
  Record f(10, ' ');
  PutReal(f, 0, 4, v);
  return f;
}

// Takes any number of values, so it can also build a record shorter than its file.
Record Fields(std::initializer_list<float> values) {
  Record rec;
  for (float v : values) {
    Record f = Field(v);
    rec.insert(rec.end(), f.begin(), f.end());
  }
  return rec;
}

TEST(DeskdFiles, EachFileIsItsFieldsOfTenBytesInOrder) {
  CapitalNeedsItems capital{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10.5f}};
  Record rec = EncodeCapitalNeeds(capital);
  EXPECT_EQ(rec.size(), kCapitalNeedsFile.length);
  EXPECT_EQ(rec, Fields({1, 2, 3, 4, 5, 6, 7, 8, 9, 10.5f}));
  EXPECT_EQ(DecodeCapitalNeeds(rec).item, capital.item);

  IncomeProtectionItems income{{6000, 2500, 0, 1200, 800, 3, 20}};
  rec = EncodeIncomeProtection(income);
  EXPECT_EQ(rec.size(), kIncomeProtectionFile.length);
  EXPECT_EQ(rec, Fields({6000, 2500, 0, 1200, 800, 3, 20}));
  EXPECT_EQ(DecodeIncomeProtection(rec).item, income.item);

  // Spelled out byte by byte, so this check does not rest on PutReal; 10 is 0x41200000, stored as
  // 00 00 20 41.
  rec = EncodeTaxInflation({100000, 10});
  EXPECT_EQ(rec.size(), kTaxInflationFile.length);
  // 100000 is 0x47C35000.
  EXPECT_EQ(rec, (Record{0x00, 0x50, 0xC3, 0x47, ' ', ' ', ' ', ' ', ' ', ' ', 0x00, 0x00, 0x20, 0x41, ' ', ' ',
                         ' ', ' ', ' ', ' '}));
  TaxInflationItems tax = DecodeTaxInflation(rec);
  EXPECT_EQ(tax.amount, 100000);
  EXPECT_EQ(tax.years, 10);
}

TEST(DeskdFiles, AMissingOrShortFileReadsAsZerosAndDamagedFieldsReadFinite) {
  EXPECT_EQ(DecodeCapitalNeeds(Record(kCapitalNeedsFile.length, 0)).item, CapitalNeedsItems{}.item);
  // Two fields make 20 bytes where the file has seven fields; the fields beyond the end read as 0.
  Record short_rec = Fields({5, 6});
  IncomeProtectionItems in = DecodeIncomeProtection(short_rec);
  EXPECT_EQ(in.J(1), 5);
  EXPECT_EQ(in.J(2), 6);
  EXPECT_EQ(in.J(3), 0);

  Record damaged = Fields({std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()});
  TaxInflationItems tax = DecodeTaxInflation(damaged);
  EXPECT_EQ(tax.amount, 0);
  EXPECT_EQ(tax.years, 0) << "an infinity read from a file, like a NaN, can only be damage: it reads as 0";
}

}  // namespace
}  // namespace kovex
