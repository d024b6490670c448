// Field layouts of the three balance sheet files, the reader, the writer and
// the sample figures.
#include "deska/balance_sheet_files.h"

#include "common/console.h"
#include "common/data_store.h"
#include "common/figure_rows.h"

namespace kovex {

namespace {

// Each row takes ten bytes, so a field starts at its row number times ten, counted from 0. Twelve
// rows make a record of 120 bytes, eleven make 110.
constexpr size_t kFieldWidth = 10;
using Row = FigureRow<BalanceSheet>;

// The fields of each record in byte order, ten bytes each. The grouping
// follows the files, not the entry pages; D(6) stands twice in KVXA3.DAT.
constexpr Row kRowsA[] = {
    {&BalanceSheet::d1, "D(1)", "checking account balance"},
    {&BalanceSheet::d2, "D(2)", "savings account balance"},
    {&BalanceSheet::d3, "D(3)", "money market account balance"},
    {&BalanceSheet::d4, "D(4)", "bank certificates of deposit"},
    {&BalanceSheet::d5, "D(5)", "other cash items"},
    {&BalanceSheet::d6, "D(6)", "market value of stocks and securities"},
    {&BalanceSheet::d6, "D(6)", "market value of stocks and securities, written again"},
    {&BalanceSheet::d7, "D(7)", "market value of bonds (corporate/government)"},
    {&BalanceSheet::d8, "D(8)", "market value of municipal bonds"},
    {&BalanceSheet::d9, "D(9)", "market value of mutual funds"},
    {&BalanceSheet::d10, "D(10)", "market value of other investments"},
    {&BalanceSheet::d11, "D(11)", "cash value of life insurance"},
};
// Row order is the file format: moving a row would make existing files read into the wrong items.
// The stored pension sum stands first, at byte 0, while its three parts follow D(18), with D(12a)
// at 7 * 10 = 70, D(12b) at 80 and D(12c) at 90.
constexpr Row kRowsB[] = {
    {&BalanceSheet::ira_keogh_pension_assets, "", "IRA/Keogh/pension assets"},
    {&BalanceSheet::d13, "D(13)", "market value of principal residence"},
    {&BalanceSheet::d14, "D(14)", "market value of other real property"},
    {&BalanceSheet::d15, "D(15)", "market value of furnishings"},
    {&BalanceSheet::d16, "D(16)", "market value of motor vehicles"},
    {&BalanceSheet::d17, "D(17)", "value of jewelry/art/antiques"},
    {&BalanceSheet::d18, "D(18)", "value of personal property"},
    {&BalanceSheet::d12a, "D(12a)", "market value of IRA/Keogh accounts"},
    {&BalanceSheet::d12b, "D(12b)", "vested interest in pension accounts"},
    {&BalanceSheet::d12c, "D(12c)", "value of deferred/retirement annuities"},
    {&BalanceSheet::e1, "E(1)", "principal residence mortgage balance"},
    {&BalanceSheet::e2, "E(2)", "other real property mortgages"},
};
// Eleven rows, one fewer than the other two records. The last assets come after the liabilities,
// so D(19) starts at byte 80 and D(21) fills bytes 100 to 109.
constexpr Row kRowsC[] = {
    {&BalanceSheet::e3, "E(3)", "insurance policy loans"},
    {&BalanceSheet::e4, "E(4)", "motor vehicle loans"},
    {&BalanceSheet::e5, "E(5)", "bank loans"},
    {&BalanceSheet::e6, "E(6)", "other loans"},
    {&BalanceSheet::e7, "E(7)", "revolving charge account balances"},
    {&BalanceSheet::e8, "E(8)", "credit card balances"},
    {&BalanceSheet::e9, "E(9)", "business loans"},
    {&BalanceSheet::e10, "E(10)", "other liabilities"},
    {&BalanceSheet::d19, "D(19)", "collectable debts receivable"},
    {&BalanceSheet::d20, "D(20)", "market value of business interests"},
    {&BalanceSheet::d21, "D(21)", "value of other assets"},
};

// Description, encoding and decoding all work from this one object, so a change to the rows
// reaches the three of them together.
constexpr FigureRecord<BalanceSheet> kRecordA{kBalanceFileA, kFieldWidth, kRowsA};
constexpr FigureRecord<BalanceSheet> kRecordB{kBalanceFileB, kFieldWidth, kRowsB};
constexpr FigureRecord<BalanceSheet> kRecordC{kBalanceFileC, kFieldWidth, kRowsC};

}  // namespace

// The description is made on the first call and then kept, so callers may hold on to the
// reference.
const FileDescription& BalanceFileADescription() {
  static const FileDescription d = kRecordA.Description();
  return d;
}

const FileDescription& BalanceFileBDescription() {
  static const FileDescription d = kRecordB.Description();
  return d;
}

const FileDescription& BalanceFileCDescription() {
  static const FileDescription d = kRecordC.Description();
  return d;
}

// The pension sum is written as it stands in s and not added up again, so the totals step has to
// run first if D(12a) to D(12c) have changed.
BalanceSheetRecords EncodeBalanceSheet(const BalanceSheet& s) {
  return {kRecordA.Encode(s), kRecordB.Encode(s), kRecordC.Encode(s)};
}

// Together the three records cover all 34 figures of the sheet, so no earlier amount in s is left
// standing.
void DecodeBalanceSheet(const BalanceSheetRecords& r, BalanceSheet& s) {
  kRecordA.Decode(r.a, s);
  kRecordB.Decode(r.b, s);
  kRecordC.Decode(r.c, s);
}

// The braces fix the reading order as A, B, C. An absent file does not leave the old amounts in
// place: its items become zero.
void ReadBalanceSheetFiles(DataStore& store, BalanceSheet& s) {
  DecodeBalanceSheet({store.Read(kBalanceFileA), store.Read(kBalanceFileB),
                      store.Read(kBalanceFileC)},
                     s);
}

bool WriteBalanceSheetFiles(Console& con, DataStore& store, const BalanceSheet& s) {
  // All three records are made before the first write, so they hold the same state of the sheet.
  BalanceSheetRecords r = EncodeBalanceSheet(s);
  // Stop at the first failure (shown on the screen, naming the file); the
  // summary then comes back, and the next save writes all three again.
  return WriteOrWarn(con, store, kBalanceFileA.name, r.a) && WriteOrWarn(con, store, kBalanceFileB.name, r.b) &&
         WriteOrWarn(con, store, kBalanceFileC.name, r.c);
}

// A flag of 4 returns at once and leaves both the sheet and the date alone, while 0 and -1 load
// the samples.
void LoadBalanceSheetSamples(float mode_flag, BalanceSheet& s, std::string& date) {
  if (mode_flag > 0) return;
  s.d1 = 3000, s.d2 = 12000, s.d3 = 24000, s.d4 = 20000, s.d5 = 200;
  s.d6 = 24000, s.d7 = 75000, s.d8 = 10000, s.d9 = 5000, s.d10 = 0;
  // The stored pension sum is not set with its parts. It keeps its old value until the totals step
  // adds them up: 35,000 + 240,000 + 36,000 = 311,000.
  s.d11 = 12000, s.d12a = 35000, s.d12b = 240000, s.d12c = 36000;
  s.d13 = 350000, s.d14 = 124000, s.d15 = 23000, s.d16 = 45000;
  s.d17 = 25000, s.d18 = 12000, s.d19 = 4000, s.d20 = 345000, s.d21 = 16000;
  s.e1 = 122000, s.e2 = 12000, s.e3 = 2000, s.e4 = 28000, s.e5 = 45000;
  s.e6 = 3000, s.e7 = 1500, s.e8 = 3500, s.e9 = 200000, s.e10 = 5000;
  date = kSampleBalanceSheetDate;
}

}  // namespace kovex
