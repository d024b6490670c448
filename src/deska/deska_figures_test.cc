/*
 * Checks how DESKA's figures travel between memory and the three shared planning summary records.
 * A table pairs each figure with its file, offset and width, and the same table drives both
 * directions: set in memory and looked for in the records, then put into records and looked for in
 * memory. Bytes outside the written fields must survive, so the write test starts from patterned
 * records and compares what is left. Total cash assets stands apart from the table because it has
 * two fields.
 */
#include "deska/deska_figures.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/data_store.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Where each figure DESKA owns sits in the shared files: file, byte offset,
// field width, and the figure in DESKA's memory.
struct Owned {
  const char* name;
  int file;
  size_t offset, width;
  std::function<float&(DeskaFigures&)> figure;
};

// The member path serves twice: as text for the failure trace and as the lambda's body. Returning
// a reference lets one entry both set and read the figure.
#define OWNED(file, off, w, expr) \
  {#expr, file, off, w, [](DeskaFigures& f) -> float& { return f.expr; }}

std::vector<Owned> OwnedFields() {
  return {
      OWNED(1, 0, 4, assumptions.inflation_rate),
      OWNED(1, 4, 4, assumptions.marginal_tax_bracket),
      OWNED(1, 16, 4, assumptions.before_tax_yield_rate),
      OWNED(1, 20, 4, assumptions.actual_before_tax_rate_of_return),
      OWNED(2, 0, 7, assumptions.emergency_fund_amount),
      OWNED(2, 7, 7, balance_totals.total_personal_assets),
      OWNED(2, 14, 7, balance_totals.total_liabilities),
      OWNED(2, 21, 7, income_totals.total_yearly_income),
      OWNED(2, 28, 7, income_totals.total_yearly_expenses),
      OWNED(2, 42, 7, vested_pension_interest),
      OWNED(2, 49, 7, balance_totals.mortgage_balances),
      OWNED(2, 56, 7, balance_totals.insurance_policy_loans),
      OWNED(2, 63, 7, balance_totals.other_liabilities),
      OWNED(2, 70, 7, income_totals.emergency_fund_guideline),
      OWNED(2, 77, 7, retirement_account_assets),
      OWNED(2, 98, 7, balance_totals.total_investment_assets),
      OWNED(3, 49, 7, income.b[0]),
      OWNED(3, 56, 7, income.b[1]),
      OWNED(3, 63, 7, income.b[2]),
      OWNED(3, 70, 7, income.b[3]),
      OWNED(3, 112, 7, balance_totals.cash_and_investment_assets),
  };
}

Record& RecordOf(SharedFiles& s, int file) { return file == 1 ? s.gen1 : file == 2 ? s.gen2 : s.gen3; }

// Steps of 5 repeat only after 256 bytes, so a field written at a wrong offset shows up. Seed 1
// gives 4, 9, 14 and so on.
Record Pattern(size_t n, uint8_t seed) {
  Record r(n);
  for (size_t i = 0; i < n; ++i) r[i] = static_cast<uint8_t>(seed + 5 * i + 3);
  return r;
}

TEST(DeskaSharedFigures, EveryOwnedFigureGoesToItsFieldAndNothingElseChanges) {
  DeskaFigures f;
  f.shared.gen1 = Pattern(kGen1File.length, 1);
  f.shared.gen2 = Pattern(kGen2File.length, 2);
  f.shared.gen3 = Pattern(kGen3File.length, 3);
  const SharedFiles before = f.shared;
  std::vector<Owned> owned = OwnedFields();
  // A different value for each figure exposes two swapped fields; whole numbers this small are
  // exact in a float, so plain equality holds.
  for (size_t i = 0; i < owned.size(); ++i) owned[i].figure(f) = 100.0f + static_cast<float>(i);
  f.balance_totals.total_cash_assets = 77;
  f.balance_sheet_date = before.balance_sheet_date();  // unchanged texts
  f.date_answer = before.date_answer();

  PutSharedFigures(f);

  std::vector<Record> changed_mask = {Record(kGen1File.length, 0), Record(kGen2File.length, 0), Record(kGen3File.length, 0)};
  auto mark = [&](int file, size_t off, size_t w) {
    for (size_t b = off; b < off + w; ++b) changed_mask[static_cast<size_t>(file - 1)][b] = 1;
  };
  for (size_t i = 0; i < owned.size(); ++i) {
    const Owned& o = owned[i];
    SCOPED_TRACE(o.name);
    const Record& r = RecordOf(f.shared, o.file);
    EXPECT_EQ(GetReal(r, o.offset), 100.0f + static_cast<float>(i));
    // The number takes four bytes and blanks fill the rest: three in a 7-byte field, none in a
    // 4-byte one.
    for (size_t b = o.offset + 4; b < o.offset + o.width; ++b) EXPECT_EQ(r[b], ' ');
    mark(o.file, o.offset, o.width);
  }
  // Total cash assets into field 6 and again into field 13.
  EXPECT_EQ(GetReal(f.shared.gen2, 35), 77);
  EXPECT_EQ(GetReal(f.shared.gen2, 84), 77);
  mark(2, 35, 7);
  mark(2, 84, 7);

  // Reserved fields, the bypass answer, DESKC's results, the unchanged text
  // fields and GEN3 bytes 133-139 keep their bytes.
  SharedFiles b = before;
  // Bytes that were not marked above must match the copy taken before the put.
  for (int file = 1; file <= 3; ++file) {
    const Record& now = RecordOf(f.shared, file);
    const Record& was = RecordOf(b, file);
    for (size_t i = 0; i < now.size(); ++i) {
      if (!changed_mask[static_cast<size_t>(file - 1)][i]) {
        EXPECT_EQ(now[i], was[i]) << "GEN" << file << " byte " << i;
      }
    }
  }
}

TEST(DeskaSharedFigures, ReadTakesEveryOwnedFigureAndCashAssetsFromFieldThirteen) {
  TempDir dir;
  DataStore store(dir.path());
  SharedFiles s;
  std::vector<Owned> owned = OwnedFields();
  for (size_t i = 0; i < owned.size(); ++i)
    PutReal(RecordOf(s, owned[i].file), owned[i].offset, owned[i].width, 200.0f + static_cast<float>(i));
  PutReal(s.gen2, 35, 7, 1);   // field 6
  // Unequal values in the two cash fields show which one the read takes.
  PutReal(s.gen2, 84, 7, 13);  // field 13 wins
  s.set_balance_sheet_date("10/15/90");
  s.set_date_answer("10/15/90X");
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, s)));

  DeskaFigures f;
  ReadSharedFigures(store, f);
  for (size_t i = 0; i < owned.size(); ++i) {
    SCOPED_TRACE(owned[i].name);
    EXPECT_EQ(owned[i].figure(f), 200.0f + static_cast<float>(i));
  }
  EXPECT_EQ(f.balance_totals.total_cash_assets, 13);
  // Text comes back at the full field width of 10, blanks included.
  EXPECT_EQ(f.balance_sheet_date, "10/15/90  ");
  EXPECT_EQ(f.date_answer, "10/15/90X ");
}

TEST(DeskaSharedFigures, ChangedTextFieldIsWrittenBlankFilled) {
  DeskaFigures f;  // zero records, as when no file exists
  f.balance_sheet_date = "01/02/91";
  PutSharedFigures(f);
  EXPECT_EQ(GetText(f.shared.gen1, 24, 10), "01/02/91  ");
  // The date answer was never set, so its ten zero bytes must not turn into blanks.
  EXPECT_EQ(Record(f.shared.gen1.begin() + 34, f.shared.gen1.begin() + 44), Record(10, 0));  // untouched
}

}  // namespace
}  // namespace kovex
