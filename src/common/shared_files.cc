// Field layouts of the shared planning summary files.
#include "common/shared_files.h"

#include <cstring>

#include "common/data_store.h"

namespace kovex {

namespace {

// GEN2.DAT and GEN3.DAT: numeric fields of 7 bytes, field n (1-based) at
// byte 7(n-1).
constexpr size_t kWide = 7;
constexpr size_t At(int field) { return kWide * static_cast<size_t>(field - 1); }

float Get7(const Record& r, int field) { return GetReal(r, At(field)); }
void Put7(Record& r, int field, float v) { PutReal(r, At(field), kWide, v); }

// Text up to its first zero byte (a field never written holds zeros).
std::string TextField(const Record& r, size_t offset, size_t width) {
  std::string s = GetText(r, offset, width);
  size_t nul = s.find('\0');
  if (nul != std::string::npos) s.resize(nul);
  return s;
}

}  // namespace

const FileDescription& Gen1FileDescription() {
  static const FileDescription d{kGen1File.name, kGen1File.length, {
      {0, 4, FieldKind::kReal, "F(2)", "inflation rate", "percent"},
      {4, 4, FieldKind::kReal, "F(3)", "marginal tax bracket", "percent"},
      {8, 4, FieldKind::kReserved, "", "reserved bytes 8-11", "hex"},
      {12, 4, FieldKind::kReal, "", "retirement bypass answer", "number"},
      {16, 4, FieldKind::kReal, "F(1)", "before-tax yield rate", "percent"},
      {20, 4, FieldKind::kReal, "", "actual before-tax rate of return", "percent"},
      {24, 10, FieldKind::kText, "", "balance sheet date", "text"},
      {34, 10, FieldKind::kText, "", "date answer", "text"},
      {44, 10, FieldKind::kReserved, "", "reserved bytes 44-53", "hex"},
      {54, 10, FieldKind::kReserved, "", "reserved bytes 54-63", "hex"},
  }};
  return d;
}

const FileDescription& Gen2FileDescription() {
  static const FileDescription d{kGen2File.name, kGen2File.length, {
      RealField(kWide, 1, "F(4)", "emergency fund amount"),
      RealField(kWide, 2, "", "total personal assets"),
      RealField(kWide, 3, "", "total liabilities"),
      RealField(kWide, 4, "", "total yearly income"),
      RealField(kWide, 5, "", "total yearly expenses"),
      RealField(kWide, 6, "", "total cash assets"),
      RealField(kWide, 7, "D(12b)", "vested pension interest"),
      RealField(kWide, 8, "", "mortgage balances"),
      RealField(kWide, 9, "E(3)", "insurance policy loans"),
      RealField(kWide, 10, "", "other liabilities"),
      RealField(kWide, 11, "", "emergency fund guideline"),
      RealField(kWide, 12, "", "retirement account assets"),
      RealField(kWide, 13, "", "total cash assets, written again"),
      {At(14), kWide, FieldKind::kReserved, "", "reserved bytes 91-97", "hex"},
      RealField(kWide, 15, "", "total investment assets"),
      {At(16), kWide, FieldKind::kReserved, "", "reserved bytes 105-111", "hex"},
  }};
  return d;
}

const FileDescription& Gen3FileDescription() {
  static const FileDescription d{kGen3File.name, kGen3File.length, {
      RealField(kWide, 1, "", "education total lump sum to invest now"),
      RealField(kWide, 2, "", "education total yearly savings required"),
      RealField(kWide, 3, "", "additional life insurance needed"),
      RealField(kWide, 4, "", "monthly disability income gap"),
      RealField(kWide, 5, "", "education fund needed in today's dollars"),
      {At(6), kWide, FieldKind::kReserved, "", "reserved bytes 35-41", "hex"},
      {At(7), kWide, FieldKind::kReserved, "", "reserved bytes 42-48", "hex"},
      RealField(kWide, 8, "B(1)", "your yearly salary"),
      RealField(kWide, 9, "B(2)", "spouse's yearly salary"),
      RealField(kWide, 10, "B(3)", "yearly investment income"),
      RealField(kWide, 11, "B(4)", "yearly other income"),
      RealField(kWide, 12, "", "retirement total to have"),
      RealField(kWide, 13, "", "lump sum to invest now"),
      RealField(kWide, 14, "", "yearly additions required"),
      {At(15), kWide, FieldKind::kReserved, "", "reserved bytes 98-104", "hex"},
      {At(16), kWide, FieldKind::kReserved, "", "reserved bytes 105-111", "hex"},
      RealField(kWide, 17, "", "cash and investment assets"),
      RealField(kWide, 18, "H(11)", "sale of assets at retirement"),
      RealField(kWide, 19, "H(11)", "sale of assets answer"),
      {At(20), kWide, FieldKind::kReserved, "", "unused bytes 133-139", "hex"},
  }};
  return d;
}

SharedFiles::SharedFiles() : gen1(kGen1File.length, 0), gen2(kGen2File.length, 0), gen3(kGen3File.length, 0) {}

float SharedFiles::inflation_rate() const { return GetReal(gen1, 0); }
void SharedFiles::set_inflation_rate(float v) { PutReal(gen1, 0, 4, v); }
float SharedFiles::marginal_tax_bracket() const { return GetReal(gen1, 4); }
void SharedFiles::set_marginal_tax_bracket(float v) { PutReal(gen1, 4, 4, v); }
float SharedFiles::retirement_bypass_answer() const { return GetReal(gen1, 12); }
void SharedFiles::set_retirement_bypass_answer(float v) { PutReal(gen1, 12, 4, v); }
float SharedFiles::before_tax_yield_rate() const { return GetReal(gen1, 16); }
void SharedFiles::set_before_tax_yield_rate(float v) { PutReal(gen1, 16, 4, v); }
float SharedFiles::actual_before_tax_rate_of_return() const { return GetReal(gen1, 20); }
void SharedFiles::set_actual_before_tax_rate_of_return(float v) { PutReal(gen1, 20, 4, v); }
std::string SharedFiles::balance_sheet_date() const { return TextField(gen1, 24, 10); }
void SharedFiles::set_balance_sheet_date(const std::string& t) { PutText(gen1, 24, 10, t); }
std::string SharedFiles::date_answer() const { return TextField(gen1, 34, 10); }
void SharedFiles::set_date_answer(const std::string& t) { PutText(gen1, 34, 10, t); }

float SharedFiles::emergency_fund_amount() const { return Get7(gen2, 1); }
void SharedFiles::set_emergency_fund_amount(float v) { Put7(gen2, 1, v); }
float SharedFiles::total_personal_assets() const { return Get7(gen2, 2); }
void SharedFiles::set_total_personal_assets(float v) { Put7(gen2, 2, v); }
float SharedFiles::total_liabilities() const { return Get7(gen2, 3); }
void SharedFiles::set_total_liabilities(float v) { Put7(gen2, 3, v); }
float SharedFiles::total_yearly_income() const { return Get7(gen2, 4); }
void SharedFiles::set_total_yearly_income(float v) { Put7(gen2, 4, v); }
float SharedFiles::total_yearly_expenses() const { return Get7(gen2, 5); }
void SharedFiles::set_total_yearly_expenses(float v) { Put7(gen2, 5, v); }
float SharedFiles::total_cash_assets() const { return Get7(gen2, 13); }
void SharedFiles::set_total_cash_assets(float v) {
  Put7(gen2, 6, v);
  Put7(gen2, 13, v);
}
float SharedFiles::vested_pension_interest() const { return Get7(gen2, 7); }
void SharedFiles::set_vested_pension_interest(float v) { Put7(gen2, 7, v); }
float SharedFiles::mortgage_balances() const { return Get7(gen2, 8); }
void SharedFiles::set_mortgage_balances(float v) { Put7(gen2, 8, v); }
float SharedFiles::insurance_policy_loans() const { return Get7(gen2, 9); }
void SharedFiles::set_insurance_policy_loans(float v) { Put7(gen2, 9, v); }
float SharedFiles::other_liabilities() const { return Get7(gen2, 10); }
void SharedFiles::set_other_liabilities(float v) { Put7(gen2, 10, v); }
float SharedFiles::emergency_fund_guideline() const { return Get7(gen2, 11); }
void SharedFiles::set_emergency_fund_guideline(float v) { Put7(gen2, 11, v); }
float SharedFiles::retirement_account_assets() const { return Get7(gen2, 12); }
void SharedFiles::set_retirement_account_assets(float v) { Put7(gen2, 12, v); }
float SharedFiles::total_investment_assets() const { return Get7(gen2, 15); }
void SharedFiles::set_total_investment_assets(float v) { Put7(gen2, 15, v); }

float SharedFiles::education_lump_sum_now() const { return Get7(gen3, 1); }
void SharedFiles::set_education_lump_sum_now(float v) { Put7(gen3, 1, v); }
float SharedFiles::education_yearly_savings() const { return Get7(gen3, 2); }
void SharedFiles::set_education_yearly_savings(float v) { Put7(gen3, 2, v); }
float SharedFiles::additional_life_insurance() const { return Get7(gen3, 3); }
void SharedFiles::set_additional_life_insurance(float v) { Put7(gen3, 3, v); }
float SharedFiles::disability_income_gap() const { return Get7(gen3, 4); }
void SharedFiles::set_disability_income_gap(float v) { Put7(gen3, 4, v); }
float SharedFiles::education_fund_today() const { return Get7(gen3, 5); }
void SharedFiles::set_education_fund_today(float v) { Put7(gen3, 5, v); }

float SharedFiles::income(int i) const { return Get7(gen3, 7 + i); }
void SharedFiles::set_income(int i, float v) { Put7(gen3, 7 + i, v); }
float SharedFiles::retirement_total_to_have() const { return Get7(gen3, 12); }
void SharedFiles::set_retirement_total_to_have(float v) { Put7(gen3, 12, v); }
float SharedFiles::lump_sum_to_invest_now() const { return Get7(gen3, 13); }
void SharedFiles::set_lump_sum_to_invest_now(float v) { Put7(gen3, 13, v); }
float SharedFiles::yearly_additions_required() const { return Get7(gen3, 14); }
void SharedFiles::set_yearly_additions_required(float v) { Put7(gen3, 14, v); }
float SharedFiles::cash_and_investment_assets() const { return Get7(gen3, 17); }
void SharedFiles::set_cash_and_investment_assets(float v) { Put7(gen3, 17, v); }
float SharedFiles::sale_of_assets_at_retirement() const { return Get7(gen3, 18); }
void SharedFiles::set_sale_of_assets_at_retirement(float v) { Put7(gen3, 18, v); }
float SharedFiles::sale_of_assets_answer() const { return Get7(gen3, 19); }
void SharedFiles::set_sale_of_assets_answer(float v) { Put7(gen3, 19, v); }

SharedFiles ReadSharedFiles(DataStore& store) {
  SharedFiles f;
  f.gen1 = store.Read(kGen1File);
  f.gen2 = store.Read(kGen2File);
  f.gen3 = store.Read(kGen3File);
  return f;
}

namespace {

// A numeric field whose bytes are all zero was never written (its file did
// not exist yet): it goes out as the value 0 with its blank filler. Every
// other field, foreign bytes included, goes out exactly as it came in.
void BlankNeverWritten(Record& r, size_t offset, size_t width) {
  for (size_t b = offset; b < offset + width; ++b)
    if (b >= r.size() || r[b] != 0) return;
  PutReal(r, offset, width, 0);
}

// A text field whose bytes are all zero was never written either: it goes
// out as the empty text, all blanks.
void BlankNeverWrittenText(Record& r, size_t offset, size_t width) {
  for (size_t b = offset; b < offset + width; ++b)
    if (b >= r.size() || r[b] != 0) return;
  PutText(r, offset, width, "");
}

Record Gen1Out(Record r) {
  for (size_t offset = 0; offset < 24; offset += 4) BlankNeverWritten(r, offset, 4);
  BlankNeverWrittenText(r, 24, 10);  // fields 7 and 8 are texts
  BlankNeverWrittenText(r, 34, 10);
  BlankNeverWritten(r, 44, 10);      // fields 9 and 10
  BlankNeverWritten(r, 54, 10);
  return r;
}

Record SevenByteFieldsOut(Record r, int fields) {
  for (int n = 1; n <= fields; ++n) BlankNeverWritten(r, At(n), kWide);
  return r;
}

}  // namespace

Status WriteSharedFiles(DataStore& store, const SharedFiles& f) {
  if (Status s = store.Write(kGen1File.name, Gen1Out(f.gen1)); !s.ok()) return s;
  if (Status s = store.Write(kGen2File.name, SevenByteFieldsOut(f.gen2, 16)); !s.ok()) return s;
  return store.Write(kGen3File.name, SevenByteFieldsOut(f.gen3, 19));
}

bool WriteSharedFilesOrWarn(Console& con, DataStore& store, const SharedFiles& f) {
  Status saved = WriteSharedFiles(store, f);
  if (!saved.ok()) ShowFileError(con, saved.error());
  return saved.ok();
}

}  // namespace kovex
