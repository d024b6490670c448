// Field layouts of the three balance sheet files, the reader, the writer and
// the sample figures.
#include "deska/balance_sheet_files.h"

#include <vector>

#include "common/console.h"
#include "common/data_store.h"

namespace kovex {

namespace {

using Field = float BalanceSheet::*;
constexpr size_t kFieldWidth = 10;

// The fields of each record in order, ten bytes each. The grouping follows
// the files, not the entry pages; D(6) stands twice in KVXA3.DAT.
const std::vector<Field> kFieldsA = {
    &BalanceSheet::d1, &BalanceSheet::d2, &BalanceSheet::d3, &BalanceSheet::d4,
    &BalanceSheet::d5, &BalanceSheet::d6, &BalanceSheet::d6, &BalanceSheet::d7,
    &BalanceSheet::d8, &BalanceSheet::d9, &BalanceSheet::d10, &BalanceSheet::d11,
};
const std::vector<Field> kFieldsB = {
    &BalanceSheet::ira_keogh_pension_assets, &BalanceSheet::d13, &BalanceSheet::d14,
    &BalanceSheet::d15, &BalanceSheet::d16, &BalanceSheet::d17, &BalanceSheet::d18,
    &BalanceSheet::d12a, &BalanceSheet::d12b, &BalanceSheet::d12c, &BalanceSheet::e1,
    &BalanceSheet::e2,
};
const std::vector<Field> kFieldsC = {
    &BalanceSheet::e3, &BalanceSheet::e4, &BalanceSheet::e5, &BalanceSheet::e6,
    &BalanceSheet::e7, &BalanceSheet::e8, &BalanceSheet::e9, &BalanceSheet::e10,
    &BalanceSheet::d19, &BalanceSheet::d20, &BalanceSheet::d21,
};

FieldDescription Item(size_t n, std::string_view code, std::string_view name) {
  return RealField(kFieldWidth, n, code, name);
}

Record Encode(const BalanceSheet& s, const FileDescription& d, const std::vector<Field>& fields) {
  std::vector<float> values;
  for (Field f : fields) values.push_back(s.*f);
  return EncodeReals(d, values);
}

void Decode(const Record& rec, const FileDescription& d, const std::vector<Field>& fields, BalanceSheet& s) {
  std::vector<float> values(fields.size());
  DecodeReals(d, rec, values);
  for (size_t i = 0; i < fields.size(); ++i) s.*fields[i] = values[i];
}

}  // namespace

const FileDescription& BalanceFileADescription() {
  static const FileDescription d{kBalanceFileA.name, kBalanceFileA.length, {
      Item(1, "D(1)", "checking account balance"),
      Item(2, "D(2)", "savings account balance"),
      Item(3, "D(3)", "money market account balance"),
      Item(4, "D(4)", "bank certificates of deposit"),
      Item(5, "D(5)", "other cash items"),
      Item(6, "D(6)", "market value of stocks and securities"),
      Item(7, "D(6)", "market value of stocks and securities, written again"),
      Item(8, "D(7)", "market value of bonds (corporate/government)"),
      Item(9, "D(8)", "market value of municipal bonds"),
      Item(10, "D(9)", "market value of mutual funds"),
      Item(11, "D(10)", "market value of other investments"),
      Item(12, "D(11)", "cash value of life insurance"),
  }};
  return d;
}

const FileDescription& BalanceFileBDescription() {
  static const FileDescription d{kBalanceFileB.name, kBalanceFileB.length, {
      Item(1, "", "IRA/Keogh/pension assets"),
      Item(2, "D(13)", "market value of principal residence"),
      Item(3, "D(14)", "market value of other real property"),
      Item(4, "D(15)", "market value of furnishings"),
      Item(5, "D(16)", "market value of motor vehicles"),
      Item(6, "D(17)", "value of jewelry/art/antiques"),
      Item(7, "D(18)", "value of personal property"),
      Item(8, "D(12a)", "market value of IRA/Keogh accounts"),
      Item(9, "D(12b)", "vested interest in pension accounts"),
      Item(10, "D(12c)", "value of deferred/retirement annuities"),
      Item(11, "E(1)", "principal residence mortgage balance"),
      Item(12, "E(2)", "other real property mortgages"),
  }};
  return d;
}

const FileDescription& BalanceFileCDescription() {
  static const FileDescription d{kBalanceFileC.name, kBalanceFileC.length, {
      Item(1, "E(3)", "insurance policy loans"),
      Item(2, "E(4)", "motor vehicle loans"),
      Item(3, "E(5)", "bank loans"),
      Item(4, "E(6)", "other loans"),
      Item(5, "E(7)", "revolving charge account balances"),
      Item(6, "E(8)", "credit card balances"),
      Item(7, "E(9)", "business loans"),
      Item(8, "E(10)", "other liabilities"),
      Item(9, "D(19)", "collectable debts receivable"),
      Item(10, "D(20)", "market value of business interests"),
      Item(11, "D(21)", "value of other assets"),
  }};
  return d;
}

BalanceSheetRecords EncodeBalanceSheet(const BalanceSheet& s) {
  return {Encode(s, BalanceFileADescription(), kFieldsA), Encode(s, BalanceFileBDescription(), kFieldsB),
          Encode(s, BalanceFileCDescription(), kFieldsC)};
}

void DecodeBalanceSheet(const BalanceSheetRecords& r, BalanceSheet& s) {
  Decode(r.a, BalanceFileADescription(), kFieldsA, s);
  Decode(r.b, BalanceFileBDescription(), kFieldsB, s);
  Decode(r.c, BalanceFileCDescription(), kFieldsC, s);
}

void ReadBalanceSheetFiles(DataStore& store, BalanceSheet& s) {
  DecodeBalanceSheet({store.Read(kBalanceFileA), store.Read(kBalanceFileB),
                      store.Read(kBalanceFileC)},
                     s);
}

bool WriteBalanceSheetFiles(Console& con, DataStore& store, const BalanceSheet& s) {
  BalanceSheetRecords r = EncodeBalanceSheet(s);
  // Stop at the first failure (shown on the screen, naming the file); the
  // summary then comes back, and the next save writes all three again.
  return WriteOrWarn(con, store, kBalanceFileA.name, r.a) && WriteOrWarn(con, store, kBalanceFileB.name, r.b) &&
         WriteOrWarn(con, store, kBalanceFileC.name, r.c);
}

void LoadBalanceSheetSamples(float mode_flag, BalanceSheet& s, std::string& date) {
  if (mode_flag > 0) return;
  s.d1 = 3000, s.d2 = 12000, s.d3 = 24000, s.d4 = 20000, s.d5 = 200;
  s.d6 = 24000, s.d7 = 75000, s.d8 = 10000, s.d9 = 5000, s.d10 = 0;
  s.d11 = 12000, s.d12a = 35000, s.d12b = 240000, s.d12c = 36000;
  s.d13 = 350000, s.d14 = 124000, s.d15 = 23000, s.d16 = 45000;
  s.d17 = 25000, s.d18 = 12000, s.d19 = 4000, s.d20 = 345000, s.d21 = 16000;
  s.e1 = 122000, s.e2 = 12000, s.e3 = 2000, s.e4 = 28000, s.e5 = 45000;
  s.e6 = 3000, s.e7 = 1500, s.e8 = 3500, s.e9 = 200000, s.e10 = 5000;
  date = kSampleBalanceSheetDate;
}

}  // namespace kovex
