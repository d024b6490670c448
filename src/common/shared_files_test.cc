#include "common/shared_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/data_store.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// A record of the given length whose every byte differs from its neighbours,
// so that a field written at the wrong place or a lost byte shows.
Record Pattern(size_t length, uint8_t seed) {
  Record r(length);
  for (size_t i = 0; i < length; ++i) r[i] = static_cast<uint8_t>(seed + 7 * i + 1);
  return r;
}

struct NumericField {
  const char* name;
  int file;       // 1, 2 or 3
  size_t offset;
  size_t width;
  std::function<float(const SharedFiles&)> get;
  std::function<void(SharedFiles&, float)> set;
};

#define FIELD(file, off, w, name) \
  {#name, file, off, w, [](const SharedFiles& f) { return f.name(); }, [](SharedFiles& f, float v) { f.set_##name(v); }}

std::vector<NumericField> Fields() {
  std::vector<NumericField> t = {
      FIELD(1, 0, 4, inflation_rate),
      FIELD(1, 4, 4, marginal_tax_bracket),
      FIELD(1, 12, 4, retirement_bypass_answer),
      FIELD(1, 16, 4, before_tax_yield_rate),
      FIELD(1, 20, 4, actual_before_tax_rate_of_return),
      FIELD(2, 0, 7, emergency_fund_amount),
      FIELD(2, 7, 7, total_personal_assets),
      FIELD(2, 14, 7, total_liabilities),
      FIELD(2, 21, 7, total_yearly_income),
      FIELD(2, 28, 7, total_yearly_expenses),
      FIELD(2, 42, 7, vested_pension_interest),
      FIELD(2, 49, 7, mortgage_balances),
      FIELD(2, 56, 7, insurance_policy_loans),
      FIELD(2, 63, 7, other_liabilities),
      FIELD(2, 70, 7, emergency_fund_guideline),
      FIELD(2, 77, 7, retirement_account_assets),
      FIELD(2, 98, 7, total_investment_assets),
      FIELD(3, 0, 7, education_lump_sum_now),
      FIELD(3, 7, 7, education_yearly_savings),
      FIELD(3, 14, 7, additional_life_insurance),
      FIELD(3, 21, 7, disability_income_gap),
      FIELD(3, 28, 7, education_fund_today),
      FIELD(3, 77, 7, retirement_total_to_have),
      FIELD(3, 84, 7, lump_sum_to_invest_now),
      FIELD(3, 91, 7, yearly_additions_required),
      FIELD(3, 112, 7, cash_and_investment_assets),
      FIELD(3, 119, 7, sale_of_assets_at_retirement),
      FIELD(3, 126, 7, sale_of_assets_answer),
  };
  for (int i = 1; i <= 4; ++i)
    t.push_back({"income", 3, 49 + 7 * static_cast<size_t>(i - 1), 7,
                 [i](const SharedFiles& f) { return f.income(i); },
                 [i](SharedFiles& f, float v) { f.set_income(i, v); }});
  return t;
}

Record& RecordOf(SharedFiles& f, int file) { return file == 1 ? f.gen1 : file == 2 ? f.gen2 : f.gen3; }

TEST(SharedFiles, EachNamedFieldSitsAtItsBytesAndTouchesNothingElse) {
  for (const NumericField& field : Fields()) {
    SCOPED_TRACE(field.name);
    SharedFiles f;
    f.gen1 = Pattern(kGen1File.length, 1);
    f.gen2 = Pattern(kGen2File.length, 2);
    f.gen3 = Pattern(kGen3File.length, 3);
    SharedFiles before = f;
    field.set(f, 1234.5f);
    EXPECT_EQ(field.get(f), 1234.5f);
    Record expected = RecordOf(before, field.file);
    PutReal(expected, field.offset, field.width, 1234.5f);
    EXPECT_EQ(RecordOf(f, field.file), expected);
    for (int other = 1; other <= 3; ++other) {
      if (other != field.file) {
        EXPECT_EQ(RecordOf(f, other), RecordOf(before, other));
      }
    }
  }
}

TEST(SharedFiles, TotalCashAssetsIsReadFromFieldThirteenAndWrittenToBoth) {
  SharedFiles f;
  PutReal(f.gen2, 35, 7, 111);  // field 6
  PutReal(f.gen2, 84, 7, 222);  // field 13
  EXPECT_EQ(f.total_cash_assets(), 222);
  f.set_total_cash_assets(333);
  EXPECT_EQ(GetReal(f.gen2, 35), 333);
  EXPECT_EQ(GetReal(f.gen2, 84), 333);
  EXPECT_EQ(f.gen2[39], ' ');
  EXPECT_EQ(f.gen2[88], ' ');
}

TEST(SharedFiles, TextFieldsAreTakenWholeAndCutAtTenCharacters) {
  SharedFiles f;
  EXPECT_EQ(f.balance_sheet_date(), "");  // never written: zero bytes
  f.set_balance_sheet_date("10/15/90");
  f.set_date_answer("a date far too long");
  EXPECT_EQ(f.balance_sheet_date(), "10/15/90  ");
  EXPECT_EQ(f.date_answer(), "a date far");
  EXPECT_EQ(GetText(f.gen1, 24, 20), "10/15/90  a date far");
}

TEST(SharedFiles, MissingFilesReadAsZerosAndAreNotCreated) {
  TempDir dir;
  DataStore store(dir.path());
  SharedFiles f = ReadSharedFiles(store);
  EXPECT_EQ(f.gen1, Record(kGen1File.length, 0));
  EXPECT_EQ(f.gen2, Record(kGen2File.length, 0));
  EXPECT_EQ(f.gen3, Record(kGen3File.length, 0));
  EXPECT_FALSE(dir.Exists(kGen1File.name));
  EXPECT_FALSE(dir.Exists(kGen2File.name));
  EXPECT_FALSE(dir.Exists(kGen3File.name));
}

TEST(SharedFiles, ReadChangeWriteCarriesEveryForeignByte) {
  TempDir dir;
  DataStore store(dir.path());
  dir.Put(kGen1File.name, Pattern(kGen1File.length, 10));
  dir.Put(kGen2File.name, Pattern(kGen2File.length, 20));
  dir.Put(kGen3File.name, Pattern(kGen3File.length, 30));
  SharedFiles f = ReadSharedFiles(store);
  f.set_before_tax_yield_rate(8);
  f.set_income(2, 32000);
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, f)));

  Record g1 = Pattern(kGen1File.length, 10);
  PutReal(g1, 16, 4, 8);
  Record g3 = Pattern(kGen3File.length, 30);
  PutReal(g3, 56, 7, 32000);
  EXPECT_EQ(dir.Bytes(kGen1File.name), g1);
  EXPECT_EQ(dir.Bytes(kGen2File.name), Pattern(kGen2File.length, 20));
  EXPECT_EQ(dir.Bytes(kGen3File.name), g3);  // bytes 133-139 included
}

// A numeric field that no file held yet (all its bytes zero) is written as
// the value 0 with its blank filler; the two text fields and the bytes of
// GEN3.DAT that no field covers are left as they are.
TEST(SharedFiles, FieldsNeverWrittenGetTheirBlankFillerOnWrite) {
  TempDir dir;
  DataStore store(dir.path());
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, ReadSharedFiles(store))));
  auto field = [](size_t width) {
    Record r(width, ' ');
    for (size_t b = 0; b < 4; ++b) r[b] = 0;
    return r;
  };
  Record g1;
  for (int i = 0; i < 6; ++i) g1.insert(g1.end(), {0, 0, 0, 0});
  g1.insert(g1.end(), 20, ' ');  // the two text fields, empty
  for (int i = 0; i < 2; ++i) {
    Record f = field(10);
    g1.insert(g1.end(), f.begin(), f.end());
  }
  Record g2, g3;
  for (int i = 0; i < 16; ++i) {
    Record f = field(7);
    g2.insert(g2.end(), f.begin(), f.end());
  }
  for (int i = 0; i < 19; ++i) {
    Record f = field(7);
    g3.insert(g3.end(), f.begin(), f.end());
  }
  g3.insert(g3.end(), 7, 0);
  EXPECT_EQ(dir.Bytes(kGen1File.name), g1);
  EXPECT_EQ(dir.Bytes(kGen2File.name), g2);
  EXPECT_EQ(dir.Bytes(kGen3File.name), g3);
}

TEST(SharedFiles, ShortFileIsReadZeroFilledAndWrittenAtFullLength) {
  TempDir dir;
  DataStore store(dir.path());
  dir.Put(kGen3File.name, Record{0x95, 0xBF, 0xD6, 0x33});
  SharedFiles f = ReadSharedFiles(store);
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, f)));
  EXPECT_EQ(dir.Bytes(kGen1File.name).size(), kGen1File.length);
  EXPECT_EQ(dir.Bytes(kGen2File.name).size(), kGen2File.length);
  Record g3 = dir.Bytes(kGen3File.name);
  ASSERT_EQ(g3.size(), kGen3File.length);
  EXPECT_EQ(Record(g3.begin(), g3.begin() + 4), (Record{0x95, 0xBF, 0xD6, 0x33}));
}

TEST(SharedFiles, FailedWriteIsReported) {
  TempDir dir;
  DataStore store(dir.path() / "missing-folder");
  EXPECT_FALSE(WriteSharedFiles(store, SharedFiles()).ok());
}

}  // namespace
}  // namespace kovex
