/*
 * Encodes figures into records and checks the bytes, then sends them through a DataStore on a
 * temporary folder and back. A Console on a TestDevice catches what a failed write shows. Each
 * test that touches files builds its own folder and store, so none depends on what another wrote.
 */
#include "deska/income_statement_files.h"

#include <gtest/gtest.h>

#include "common/data_store.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Gives the 22 figures different values, from 1000.5 up to 22011, so that swapped fields show.
// Multiples of one half are exact in a float at this size, hence the plain equality after a
// reload.
IncomeExpense Numbered() {
  IncomeExpense it;
  for (int i = 0; i < 22; ++i) it.Item(i) = 1000.5f * static_cast<float>(i + 1);
  return it;
}

TEST(IncomeFiles, ExactBytesWithBlankFiller) {
  IncomeExpense it;
  it.B(1) = 1;  // 00 00 80 3F
  it.B(3) = kZeroInvestmentIncome;
  it.C(18) = -2;  // 00 00 00 C0
  Record a = EncodeIncomes(it);
  ASSERT_EQ(a.size(), kIncomeFile.length);
  EXPECT_EQ(Record(a.begin(), a.begin() + 10), (Record{0, 0, 0x80, 0x3F, ' ', ' ', ' ', ' ', ' ', ' '}));
  // B(3) starts at byte 10 x (3 - 1) = 20.
  EXPECT_EQ(Record(a.begin() + 20, a.begin() + 30),
            (Record{0x95, 0xBF, 0xD6, 0x33, ' ', ' ', ' ', ' ', ' ', ' '}));
  Record b = EncodeExpenses(it);
  ASSERT_EQ(b.size(), kExpenseFile.length);
  EXPECT_EQ(Record(b.begin(), b.begin() + 6), (Record{0, 0, 0, 0, ' ', ' '}));
  // C(18) starts at byte 6 x 17 = 102 and ends the record.
  EXPECT_EQ(Record(b.begin() + 102, b.end()), (Record{0, 0, 0, 0xC0, ' ', ' '}));
  for (size_t f = 0; f < 4; ++f)
    for (size_t i = 4; i < 10; ++i) EXPECT_EQ(a[10 * f + i], ' ');
  for (size_t f = 0; f < 18; ++f)
    for (size_t i = 4; i < 6; ++i) EXPECT_EQ(b[6 * f + i], ' ');
}

TEST(IncomeFiles, SaveAndReloadAllTwentyTwoFigures) {
  TempDir dir;
  DataStore store(dir.path());
  TestDevice dev;
  Console con(dev);
  IncomeExpense saved = Numbered();
  ASSERT_TRUE(WriteIncomeFiles(con, store, saved));
  EXPECT_EQ(dir.Bytes(kIncomeFile.name).size(), 40u);
  EXPECT_EQ(dir.Bytes(kExpenseFile.name).size(), 108u);
  IncomeExpense back;
  ReadIncomeFiles(store, back);
  EXPECT_EQ(back.b, saved.b);
  EXPECT_EQ(back.c, saved.c);
}

TEST(IncomeFiles, MissingExpenseFileReadsAsZeros) {
  TempDir dir;
  DataStore store(dir.path());
  dir.Put(kIncomeFile.name, EncodeIncomes(Numbered()));
  // Starts from non-zero figures, so the zeros expected in C must come from the read itself.
  IncomeExpense back = Numbered();
  ReadIncomeFiles(store, back);
  EXPECT_EQ(back.b, Numbered().b);
  EXPECT_EQ(back.c, (std::array<float, 18>{}));
  EXPECT_FALSE(dir.Exists(kExpenseFile.name));
}

TEST(IncomeFiles, FailedWriteIsShownAndReported) {
  TempDir dir;
  DataStore store(dir.path() / "no-such-folder");
  TestDevice dev({""});
  Console con(dev);
  EXPECT_FALSE(WriteIncomeFiles(con, store, Numbered()));
  EXPECT_NE(dev.screen().find("KVXA2.DAT"), std::string::npos);
}

}  // namespace
}  // namespace kovex
