// Field layouts of the shared planning summary files.
#include "common/shared_files.h"

#include "common/data_store.h"

namespace kovex {

namespace {

// Text up to its first zero byte (a field never written holds zeros).
std::string TextField(const Record& r, const FieldDescription& f) {
  // GetText hands back the field at its full width, so the cut at the first zero byte is made
  // here. Ten zero bytes give an empty string, while "10/15/90" with its two trailing blanks has
  // no zero byte and keeps all ten characters.
  std::string s = GetText(r, f);
  size_t nul = s.find('\0');
  if (nul != std::string::npos) s.resize(nul);
  return s;
}

}  // namespace

// The description is a local static, built on the first call and kept until the program ends, so
// callers may hold on to the reference. Its ten fields cover the record without a gap: six of 4
// bytes and four of 10 make 24 + 40 = 64. SharedRecordAsWritten visits only the fields listed
// here, so one left out would never get its blank filler.
const FileDescription& Gen1FileDescription() {
  using namespace gen1;
  static const FileDescription d{kGen1File.name, kGen1File.length, {
      kInflationRate, kMarginalTaxBracket, kReserved8, kRetirementBypassAnswer, kBeforeTaxYieldRate,
      kActualBeforeTaxRateOfReturn, kBalanceSheetDate, kDateAnswer, kReserved44, kReserved54,
  }};
  return d;
}

// The using directive stays inside the function because gen2 and gen3 both define kReserved105; at
// file level the bare name would be ambiguous. Sixteen fields of 7 bytes make the 112 bytes of the
// record, and both copies of the total cash assets are in the list.
const FileDescription& Gen2FileDescription() {
  using namespace gen2;
  static const FileDescription d{kGen2File.name, kGen2File.length, {
      kEmergencyFundAmount, kTotalPersonalAssets, kTotalLiabilities, kTotalYearlyIncome, kTotalYearlyExpenses,
      kTotalCashAssets, kVestedPensionInterest, kMortgageBalances, kInsurancePolicyLoans, kOtherLiabilities,
      kEmergencyFundGuideline, kRetirementAccountAssets, kTotalCashAssetsAgain, kReserved91,
      kTotalInvestmentAssets, kReserved105,
  }};
  return d;
}

// Twenty fields of 7 bytes make 140. The four incomes are listed one by one to keep byte order,
// and kUnused133 is listed too, so that the description reaches the end of the record; its kind is
// what keeps SharedRecordAsWritten from filling it.
const FileDescription& Gen3FileDescription() {
  using namespace gen3;
  static const FileDescription d{kGen3File.name, kGen3File.length, {
      kEducationLumpSumNow, kEducationYearlySavings, kAdditionalLifeInsurance, kDisabilityIncomeGap,
      kEducationFundToday, kReserved35, kReserved42, kIncome[0], kIncome[1], kIncome[2], kIncome[3],
      kRetirementTotalToHave, kLumpSumToInvestNow, kYearlyAdditionsRequired, kReserved98, kReserved105,
      kCashAndInvestmentAssets, kSaleOfAssetsAtRetirement, kSaleOfAssetsAnswer, kUnused133,
  }};
  return d;
}

// The records get their full length at once, so the accessors find their bytes even in an object
// that was never read from disk. The zeros also mark each field as never written, which
// SharedRecordAsWritten relies on.
SharedFiles::SharedFiles() : gen1(kGen1File.length, 0), gen2(kGen2File.length, 0), gen3(kGen3File.length, 0) {}

// Getter and setter of a pair name the same description, so moving a field there moves both. A
// getter gives 0 for a field that was never written, just as for one that holds 0; only the raw
// bytes can tell them apart, and only where the field is wide enough for filler.
float SharedFiles::inflation_rate() const { return GetReal(gen1, gen1::kInflationRate); }
void SharedFiles::set_inflation_rate(float v) { PutReal(gen1, gen1::kInflationRate, v); }
float SharedFiles::marginal_tax_bracket() const { return GetReal(gen1, gen1::kMarginalTaxBracket); }
void SharedFiles::set_marginal_tax_bracket(float v) { PutReal(gen1, gen1::kMarginalTaxBracket, v); }
float SharedFiles::retirement_bypass_answer() const { return GetReal(gen1, gen1::kRetirementBypassAnswer); }
void SharedFiles::set_retirement_bypass_answer(float v) { PutReal(gen1, gen1::kRetirementBypassAnswer, v); }
float SharedFiles::before_tax_yield_rate() const { return GetReal(gen1, gen1::kBeforeTaxYieldRate); }
void SharedFiles::set_before_tax_yield_rate(float v) { PutReal(gen1, gen1::kBeforeTaxYieldRate, v); }
float SharedFiles::actual_before_tax_rate_of_return() const {
  return GetReal(gen1, gen1::kActualBeforeTaxRateOfReturn);
}
void SharedFiles::set_actual_before_tax_rate_of_return(float v) {
  PutReal(gen1, gen1::kActualBeforeTaxRateOfReturn, v);
}
// A date that was never set reads as empty text only until the record is saved. WriteSharedFiles
// puts blanks in its place, so after the next read the same field comes back as ten blanks; a
// caller testing for "no date" has to accept both.
std::string SharedFiles::balance_sheet_date() const { return TextField(gen1, gen1::kBalanceSheetDate); }
void SharedFiles::set_balance_sheet_date(const std::string& t) { PutText(gen1, gen1::kBalanceSheetDate, t); }
std::string SharedFiles::date_answer() const { return TextField(gen1, gen1::kDateAnswer); }
void SharedFiles::set_date_answer(const std::string& t) { PutText(gen1, gen1::kDateAnswer, t); }

float SharedFiles::emergency_fund_amount() const { return GetReal(gen2, gen2::kEmergencyFundAmount); }
void SharedFiles::set_emergency_fund_amount(float v) { PutReal(gen2, gen2::kEmergencyFundAmount, v); }
float SharedFiles::total_personal_assets() const { return GetReal(gen2, gen2::kTotalPersonalAssets); }
void SharedFiles::set_total_personal_assets(float v) { PutReal(gen2, gen2::kTotalPersonalAssets, v); }
float SharedFiles::total_liabilities() const { return GetReal(gen2, gen2::kTotalLiabilities); }
void SharedFiles::set_total_liabilities(float v) { PutReal(gen2, gen2::kTotalLiabilities, v); }
float SharedFiles::total_yearly_income() const { return GetReal(gen2, gen2::kTotalYearlyIncome); }
void SharedFiles::set_total_yearly_income(float v) { PutReal(gen2, gen2::kTotalYearlyIncome, v); }
float SharedFiles::total_yearly_expenses() const { return GetReal(gen2, gen2::kTotalYearlyExpenses); }
void SharedFiles::set_total_yearly_expenses(float v) { PutReal(gen2, gen2::kTotalYearlyExpenses, v); }
float SharedFiles::total_cash_assets() const { return GetReal(gen2, gen2::kTotalCashAssetsAgain); }
// Both copies, at bytes 35 and 84, are set together so that they agree after a change. The getter
// looks at the second one alone, so writing just the first would leave total_cash_assets() at its
// old value.
void SharedFiles::set_total_cash_assets(float v) {
  PutReal(gen2, gen2::kTotalCashAssets, v);
  PutReal(gen2, gen2::kTotalCashAssetsAgain, v);
}
float SharedFiles::vested_pension_interest() const { return GetReal(gen2, gen2::kVestedPensionInterest); }
void SharedFiles::set_vested_pension_interest(float v) { PutReal(gen2, gen2::kVestedPensionInterest, v); }
float SharedFiles::mortgage_balances() const { return GetReal(gen2, gen2::kMortgageBalances); }
void SharedFiles::set_mortgage_balances(float v) { PutReal(gen2, gen2::kMortgageBalances, v); }
float SharedFiles::insurance_policy_loans() const { return GetReal(gen2, gen2::kInsurancePolicyLoans); }
void SharedFiles::set_insurance_policy_loans(float v) { PutReal(gen2, gen2::kInsurancePolicyLoans, v); }
float SharedFiles::other_liabilities() const { return GetReal(gen2, gen2::kOtherLiabilities); }
void SharedFiles::set_other_liabilities(float v) { PutReal(gen2, gen2::kOtherLiabilities, v); }
float SharedFiles::emergency_fund_guideline() const { return GetReal(gen2, gen2::kEmergencyFundGuideline); }
void SharedFiles::set_emergency_fund_guideline(float v) { PutReal(gen2, gen2::kEmergencyFundGuideline, v); }
float SharedFiles::retirement_account_assets() const { return GetReal(gen2, gen2::kRetirementAccountAssets); }
void SharedFiles::set_retirement_account_assets(float v) { PutReal(gen2, gen2::kRetirementAccountAssets, v); }
float SharedFiles::total_investment_assets() const { return GetReal(gen2, gen2::kTotalInvestmentAssets); }
void SharedFiles::set_total_investment_assets(float v) { PutReal(gen2, gen2::kTotalInvestmentAssets, v); }

float SharedFiles::education_lump_sum_now() const { return GetReal(gen3, gen3::kEducationLumpSumNow); }
void SharedFiles::set_education_lump_sum_now(float v) { PutReal(gen3, gen3::kEducationLumpSumNow, v); }
float SharedFiles::education_yearly_savings() const { return GetReal(gen3, gen3::kEducationYearlySavings); }
void SharedFiles::set_education_yearly_savings(float v) { PutReal(gen3, gen3::kEducationYearlySavings, v); }
float SharedFiles::additional_life_insurance() const { return GetReal(gen3, gen3::kAdditionalLifeInsurance); }
void SharedFiles::set_additional_life_insurance(float v) { PutReal(gen3, gen3::kAdditionalLifeInsurance, v); }
float SharedFiles::disability_income_gap() const { return GetReal(gen3, gen3::kDisabilityIncomeGap); }
void SharedFiles::set_disability_income_gap(float v) { PutReal(gen3, gen3::kDisabilityIncomeGap, v); }
float SharedFiles::education_fund_today() const { return GetReal(gen3, gen3::kEducationFundToday); }
void SharedFiles::set_education_fund_today(float v) { PutReal(gen3, gen3::kEducationFundToday, v); }

// i counts from 1 and the array from 0: income(1) reads kIncome[0] at byte 49, income(4) reads
// kIncome[3] at byte 70. The number goes straight into the index, so callers must keep it within 1
// to 4.
float SharedFiles::income(int i) const { return GetReal(gen3, gen3::kIncome[i - 1]); }
void SharedFiles::set_income(int i, float v) { PutReal(gen3, gen3::kIncome[i - 1], v); }
float SharedFiles::retirement_total_to_have() const { return GetReal(gen3, gen3::kRetirementTotalToHave); }
void SharedFiles::set_retirement_total_to_have(float v) { PutReal(gen3, gen3::kRetirementTotalToHave, v); }
float SharedFiles::lump_sum_to_invest_now() const { return GetReal(gen3, gen3::kLumpSumToInvestNow); }
void SharedFiles::set_lump_sum_to_invest_now(float v) { PutReal(gen3, gen3::kLumpSumToInvestNow, v); }
float SharedFiles::yearly_additions_required() const { return GetReal(gen3, gen3::kYearlyAdditionsRequired); }
void SharedFiles::set_yearly_additions_required(float v) { PutReal(gen3, gen3::kYearlyAdditionsRequired, v); }
float SharedFiles::cash_and_investment_assets() const { return GetReal(gen3, gen3::kCashAndInvestmentAssets); }
void SharedFiles::set_cash_and_investment_assets(float v) { PutReal(gen3, gen3::kCashAndInvestmentAssets, v); }
float SharedFiles::sale_of_assets_at_retirement() const { return GetReal(gen3, gen3::kSaleOfAssetsAtRetirement); }
void SharedFiles::set_sale_of_assets_at_retirement(float v) { PutReal(gen3, gen3::kSaleOfAssetsAtRetirement, v); }
float SharedFiles::sale_of_assets_answer() const { return GetReal(gen3, gen3::kSaleOfAssetsAnswer); }
void SharedFiles::set_sale_of_assets_answer(float v) { PutReal(gen3, gen3::kSaleOfAssetsAnswer, v); }

// The zero-filled records of the new object are replaced whole by what the store returns. Passing
// the RecordFile gives the store the length as well as the name, which it needs to fill up a short
// or missing file with zeros.
SharedFiles ReadSharedFiles(DataStore& store) {
  SharedFiles f;
  f.gen1 = store.Read(kGen1File);
  f.gen2 = store.Read(kGen2File);
  f.gen3 = store.Read(kGen3File);
  return f;
}

namespace {

// True when the whole width of the field is zero. A real field of 7 bytes that was set to 0 has
// blanks after its 4 value bytes and so counts as written. One of 4 bytes holding 0 looks the same
// as an untouched one, which does no harm, since writing 0 again gives the same bytes.
bool NeverWritten(const Record& r, const FieldDescription& f) {
  for (size_t b = f.offset; b < f.offset + f.width; ++b)
    if (b >= r.size() || r[b] != 0) return false;
  return true;
}

}  // namespace

// A field whose bytes are all zero was never written (its file did not
// exist yet): a numeric field (reserved ones too) goes out as the value 0
// with its blank filler, a text field as the empty text, all blanks. Every
// other field, foreign bytes included, and bytes no program writes go out
// exactly as they came in.
Record SharedRecordAsWritten(Record r, const FileDescription& d) {
  // r is a copy, so the filler goes into what is saved and the caller's record keeps its zero
  // bytes.
  for (const FieldDescription& f : d.fields) {
    // Unused bytes are passed over even when they are zero, so they stay zero. Reserved fields do
    // go on and take the numeric branch below: ten zero bytes become four zero bytes and six
    // blanks.
    if (f.kind == FieldKind::kUnused || !NeverWritten(r, f)) continue;
    if (f.kind == FieldKind::kText)
      PutText(r, f, "");
    else
      PutReal(r, f, 0);
  }
  return r;
}

Status WriteSharedFiles(DataStore& store, const SharedFiles& f) {
  if (Status s = store.Write(kGen1File.name, SharedRecordAsWritten(f.gen1, Gen1FileDescription())); !s.ok()) return s;
  if (Status s = store.Write(kGen2File.name, SharedRecordAsWritten(f.gen2, Gen2FileDescription())); !s.ok()) return s;
  return store.Write(kGen3File.name, SharedRecordAsWritten(f.gen3, Gen3FileDescription()));
}

// The error is taken from the status only after ok() has said no. The message does not end the
// program; the caller learns of the failure through the result and decides whether to go on.
bool WriteSharedFilesOrWarn(Console& con, DataStore& store, const SharedFiles& f) {
  Status saved = WriteSharedFiles(store, f);
  if (!saved.ok()) ShowFileError(con, saved.error());
  return saved.ok();
}

}  // namespace kovex
