// Tests of the KVX6.DAT record codec.
#include "deskc/retirement_file.h"

#include <gtest/gtest.h>

#include "common/data_store.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Every field a different value: field k holds k + 0.5.
RetirementFigures Numbered(RetirementFileExtras& x) {
  RetirementFigures f;
  Record rec(kRetirementFile.length, ' ');
  // Written out by hand and not taken from RetirementFileDescription, so a wrong width or a moved
  // row in the table makes the test fail instead of shifting both sides alike.
  const size_t offsets[] = {0, 6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 70, 80, 84, 88, 92, 96, 100, 104};
  // k counts from 0, so the first field gets 1.5 and the nineteenth 19.5. Halves are exact in a
  // 32-bit real, which allows plain equality checks.
  for (int k = 0; k < 19; ++k) PutReal(rec, offsets[k], 4, k + 1.5f);
  DecodeRetirement(rec, f, x);
  return f;
}

// As no two fields share a value, two swapped rows would show up here.
TEST(RetirementFile, FieldsInTheirPlaces) {
  RetirementFileExtras x;
  RetirementFigures f = Numbered(x);
  EXPECT_EQ(f.current_age, 1.5f);
  EXPECT_EQ(f.retirement_age, 2.5f);
  EXPECT_EQ(f.social_security, 3.5f);
  EXPECT_EQ(f.desired_income, 4.5f);
  EXPECT_EQ(f.other_benefit, 5.5f);
  EXPECT_EQ(f.ira_additions, 6.5f);
  EXPECT_EQ(f.pension_additions, 7.5f);
  EXPECT_EQ(f.other_benefit_adjusted, 8.5f);
  EXPECT_EQ(x.reserved, 9.5f);
  EXPECT_EQ(f.yearly_contribution, 10.5f);
  EXPECT_EQ(f.sale_of_assets, 11.5f);
  EXPECT_EQ(f.reserved_cash, 12.5f);
  EXPECT_EQ(x.current_age_answer, 13.5f);
  EXPECT_EQ(f.average_to_age, 14.5f);
  EXPECT_EQ(f.retirement_age_entered, 15.5f);
  EXPECT_EQ(f.social_security_rate, 16.5f);
  EXPECT_EQ(f.other_benefit_rate, 17.5f);
  EXPECT_EQ(f.ira_rate, 18.5f);
  EXPECT_EQ(f.pension_rate, 19.5f);
}

TEST(RetirementFile, EncodeIsByteForByte) {
  RetirementFileExtras x;
  RetirementFigures f = Numbered(x);
  Record rec = EncodeRetirement(f, x);
  ASSERT_EQ(rec.size(), 108u);
  // 65 at field 2 (bytes 6-11): 0x42820000 little-endian, then two blanks.
  f.retirement_age = 65;
  rec = EncodeRetirement(f, x);
  EXPECT_EQ(Record(rec.begin() + 6, rec.begin() + 12), (Record{0x00, 0x00, 0x82, 0x42, ' ', ' '}));
  // Blanks in every filler: bytes 4-5 of the 6-byte fields, 4-9 of the 10-byte ones.
  for (size_t off = 0; off < 60; off += 6)
    for (size_t b = 4; b < 6; ++b) EXPECT_EQ(rec[off + b], ' ') << off + b;
  // The two wide fields start at 60 and 70.
  for (size_t off = 60; off < 80; off += 10)
    for (size_t b = 4; b < 10; ++b) EXPECT_EQ(rec[off + b], ' ') << off + b;
  // Round trip through the decoder.
  RetirementFigures g;
  RetirementFileExtras y;
  DecodeRetirement(rec, g, y);
  // Comparing the encoded bytes checks all nineteen fields at once, filler included.
  EXPECT_EQ(EncodeRetirement(g, y), rec);
}

TEST(RetirementFile, DecodeIgnoresTheFillerAndLeavesOtherFiguresAlone) {
  // No byte starts out blank, so bytes 64 to 69, behind the sale of assets, hold junk that the
  // decoder must not take into the number.
  Record rec(kRetirementFile.length, 0xAB);
  PutReal(rec, 60, 4, 250000);
  RetirementFigures f;
  // Inflation and total_to_have have no row in the record. They are set before decoding to show
  // that it leaves them as they are; inflation comes from the shared files.
  f.inflation = 5;
  f.total_to_have = 9;
  RetirementFileExtras x;
  DecodeRetirement(rec, f, x);
  EXPECT_EQ(f.sale_of_assets, 250000.0f);
  EXPECT_EQ(f.inflation, 5.0f);
  EXPECT_EQ(f.total_to_have, 9.0f);
}

// Infinity or NaN in a figure can only come from a damaged file or an
// outside writer: it reads as 0. The reserved field is carried bit for bit.
TEST(RetirementFile, NonFiniteFiguresReadAsZeroTheReservedFieldPassesUnchanged) {
  Record rec(kRetirementFile.length, ' ');
  // Stored least significant byte first: a quiet NaN, 0x7FC00000, and negative infinity,
  // 0xFF800000.
  const Record nan = {0x00, 0x00, 0xC0, 0x7F}, inf = {0x00, 0x00, 0x80, 0xFF};
  std::copy(inf.begin(), inf.end(), rec.begin() + 6);    // retirement age
  std::copy(nan.begin(), nan.end(), rec.begin() + 70);   // reserved cash
  std::copy(nan.begin(), nan.end(), rec.begin() + 48);   // reserved field
  RetirementFigures f;
  RetirementFileExtras x;
  DecodeRetirement(rec, f, x);
  EXPECT_EQ(f.retirement_age, 0.0f);
  EXPECT_EQ(f.reserved_cash, 0.0f);
  Record again = EncodeRetirement(f, x);
  // Compared as bytes because a NaN is not equal even to itself.
  EXPECT_EQ(Record(again.begin() + 48, again.begin() + 52), nan);
}

TEST(RetirementFile, MissingFileReadsAsZerosAndWriteCreatesIt) {
  TempDir dir;
  DataStore store(dir.path());
  RetirementFileExtras x;
  // Starts with every field nonzero, so the zeros below prove that reading a missing file
  // overwrites the figures.
  RetirementFigures f = Numbered(x);
  ReadRetirement(store, f, x);
  EXPECT_EQ(f.current_age, 0.0f);
  EXPECT_EQ(f.pension_rate, 0.0f);
  EXPECT_EQ(x.reserved, 0.0f);
  // Reading alone must not create the file.
  EXPECT_FALSE(dir.Exists("KVX6.DAT"));

  f.current_age = 45;
  x.reserved = 3;
  EXPECT_TRUE(IsOk(store.Write(kRetirementFile.name, EncodeRetirement(f, x))));
  EXPECT_EQ(dir.Bytes("KVX6.DAT").size(), 108u);
  // Keeps the bytes of the first save. Reading them back and saving again without a change must
  // give the same file, the reserved field included.
  Record first = dir.Bytes("KVX6.DAT");
  RetirementFigures g;
  RetirementFileExtras y;
  ReadRetirement(store, g, y);
  EXPECT_EQ(g.current_age, 45.0f);
  EXPECT_EQ(y.reserved, 3.0f);
  EXPECT_TRUE(IsOk(store.Write(kRetirementFile.name, EncodeRetirement(g, y))));
  EXPECT_EQ(dir.Bytes("KVX6.DAT"), first);
}

}  // namespace
}  // namespace kovex
