// The balance sheet file layouts, byte for byte, and the sample figures.
#include "deska/balance_sheet_files.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/data_store.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


using Field = float BalanceSheet::*;

// Every stored figure, each given a distinct value by its place here.
const std::vector<Field> kAll = {
    &BalanceSheet::d1,   &BalanceSheet::d2,   &BalanceSheet::d3,   &BalanceSheet::d4,  &BalanceSheet::d5,
    &BalanceSheet::d6,   &BalanceSheet::d7,   &BalanceSheet::d8,   &BalanceSheet::d9,  &BalanceSheet::d10,
    &BalanceSheet::d11,  &BalanceSheet::d12a, &BalanceSheet::d12b, &BalanceSheet::d12c, &BalanceSheet::d13,
    &BalanceSheet::d14,  &BalanceSheet::d15,  &BalanceSheet::d16,  &BalanceSheet::d17, &BalanceSheet::d18,
    &BalanceSheet::d19,  &BalanceSheet::d20,  &BalanceSheet::d21,  &BalanceSheet::e1,  &BalanceSheet::e2,
    &BalanceSheet::e3,   &BalanceSheet::e4,   &BalanceSheet::e5,   &BalanceSheet::e6,  &BalanceSheet::e7,
    &BalanceSheet::e8,   &BalanceSheet::e9,   &BalanceSheet::e10,  &BalanceSheet::ira_keogh_pension_assets,
};

// Gives the figures 1000.5, 1001.5 and so on up to 1033.5. A float holds these exactly, so the
// tests can compare with EXPECT_EQ, and two swapped fields show up as a wrong value.
BalanceSheet Distinct() {
  BalanceSheet s;
  for (size_t i = 0; i < kAll.size(); ++i) s.*kAll[i] = 1000.5f + static_cast<float>(i);
  return s;
}

// The expected order is spelled out here and not taken from the production tables, so an
// accidental change to a row there makes this test fail.
TEST(BalanceSheetFiles, EveryFieldAtItsPlaceWithBlankFiller) {
  BalanceSheet s = Distinct();
  BalanceSheetRecords r = EncodeBalanceSheet(s);
  // Twelve, twelve and eleven fields of ten bytes.
  ASSERT_EQ(r.a.size(), 120u);
  ASSERT_EQ(r.b.size(), 120u);
  ASSERT_EQ(r.c.size(), 110u);
  // A record with its expected fields in byte order; the place in the list times ten is the
  // offset.
  struct Case {
    const Record* rec;
    std::vector<Field> fields;
  };
  const Case cases[] = {
      {&r.a, {&BalanceSheet::d1, &BalanceSheet::d2, &BalanceSheet::d3, &BalanceSheet::d4, &BalanceSheet::d5,
              &BalanceSheet::d6, &BalanceSheet::d6, &BalanceSheet::d7, &BalanceSheet::d8, &BalanceSheet::d9,
              &BalanceSheet::d10, &BalanceSheet::d11}},
      {&r.b, {&BalanceSheet::ira_keogh_pension_assets, &BalanceSheet::d13, &BalanceSheet::d14, &BalanceSheet::d15,
              &BalanceSheet::d16, &BalanceSheet::d17, &BalanceSheet::d18, &BalanceSheet::d12a, &BalanceSheet::d12b,
              &BalanceSheet::d12c, &BalanceSheet::e1, &BalanceSheet::e2}},
      {&r.c, {&BalanceSheet::e3, &BalanceSheet::e4, &BalanceSheet::e5, &BalanceSheet::e6, &BalanceSheet::e7,
              &BalanceSheet::e8, &BalanceSheet::e9, &BalanceSheet::e10, &BalanceSheet::d19, &BalanceSheet::d20,
              &BalanceSheet::d21}},
  };
  for (const Case& c : cases) {
    for (size_t f = 0; f < c.fields.size(); ++f) {
      // The shared D(6) is checked twice, at bytes 50 and 60, and both places must hold the same
      // amount.
      EXPECT_EQ(GetReal(*c.rec, f * 10), s.*c.fields[f]) << "field " << f;
      // The number takes the first four bytes of its field, and the other six must be blanks.
      for (size_t b = 4; b < 10; ++b) EXPECT_EQ((*c.rec)[f * 10 + b], ' ') << "field " << f << " byte " << b;
    }
  }
  // 1000.5 (D(1)) little-endian: 00 20 7A 44.
  EXPECT_EQ(r.a[0], 0x00);
  EXPECT_EQ(r.a[1], 0x20);
  EXPECT_EQ(r.a[2], 0x7A);
  EXPECT_EQ(r.a[3], 0x44);
}

// The full way through the disk: encode, write, read and decode, using the same store for both
// directions.
TEST(BalanceSheetFiles, SaveAndReadBackEveryFigure) {
  TempDir dir;
  DataStore store(dir.path());
  TestDevice dev;
  Console con(dev);
  BalanceSheet s = Distinct();
  ASSERT_TRUE(WriteBalanceSheetFiles(con, store, s));
  EXPECT_EQ(dir.Bytes("KVXA3.DAT").size(), 120u);
  EXPECT_EQ(dir.Bytes("KVXB3.DAT").size(), 120u);
  EXPECT_EQ(dir.Bytes("KVXC3.DAT").size(), 110u);
  // Starts out with zeros, so each matching figure below must have come from the files.
  BalanceSheet back;
  ReadBalanceSheetFiles(store, back);
  for (size_t i = 0; i < kAll.size(); ++i) EXPECT_EQ(back.*kAll[i], s.*kAll[i]) << "figure " << i;
  EXPECT_EQ(dev.screen(), "");  // nothing to say on success
}

// Saved files carry the same D(6) twice, so only a hand-made record with two different amounts can
// show which of them counts.
TEST(BalanceSheetFiles, SecondTwinOfD6Wins) {
  TempDir dir;
  Record a(120, ' ');
  // Byte 50 is the sixth field and byte 60 the seventh, the two places of D(6).
  PutReal(a, 50, 10, 111);
  PutReal(a, 60, 10, 222);
  dir.Put("KVXA3.DAT", a);
  BalanceSheet s;
  DataStore store(dir.path());
  ReadBalanceSheetFiles(store, s);
  EXPECT_EQ(s.d6, 222);
}

// The sheet is filled beforehand, so the zeros prove that reading overwrites old figures and does
// not merely skip absent files.
TEST(BalanceSheetFiles, MissingFilesReadAsZerosAndAreNotCreated) {
  TempDir dir;
  BalanceSheet s = Distinct();
  DataStore store(dir.path());
  ReadBalanceSheetFiles(store, s);
  for (size_t i = 0; i < kAll.size(); ++i) EXPECT_EQ(s.*kAll[i], 0) << "figure " << i;
  // Looking for a file must not leave an empty one behind.
  EXPECT_FALSE(dir.Exists("KVXA3.DAT"));
}

// A store on a folder that does not exist makes the first write fail, which is why the screen must
// name KVXA3.DAT.
TEST(BalanceSheetFiles, FailedWriteIsShownAndReported) {
  TempDir dir;
  DataStore store(dir / "no-such-folder");
  TestDevice dev({""});
  Console con(dev);
  EXPECT_FALSE(WriteBalanceSheetFiles(con, store, Distinct()));
  EXPECT_NE(dev.screen().find("KVXA3.DAT"), std::string::npos);
}

// Tries the mode flag on both sides of the limit: 4 must change nothing, 0 and -1 must load the
// samples.
TEST(BalanceSheetSamples, OnlyInDemonstrationMode) {
  BalanceSheet s;
  // A marker text that shows whether the date was touched.
  std::string date = "keep";
  LoadBalanceSheetSamples(4, s, date);
  EXPECT_EQ(s.d1, 0);
  EXPECT_EQ(date, "keep");
  LoadBalanceSheetSamples(0, s, date);
  EXPECT_EQ(date, "10/15/90");
  EXPECT_EQ(s.d1, 3000);
  EXPECT_EQ(s.d12b, 240000);
  EXPECT_EQ(s.d20, 345000);
  EXPECT_EQ(s.e9, 200000);
  EXPECT_EQ(s.e10, 5000);
  // A fresh sheet is needed here, because s already holds the samples and would pass even if -1
  // loaded nothing.
  BalanceSheet t;
  LoadBalanceSheetSamples(-1, t, date);
  EXPECT_EQ(t.d1, 3000);
}

}  // namespace
}  // namespace kovex
