// The shared planning summary files GEN1.DAT (64 bytes), GEN2.DAT (112) and
// GEN3.DAT (140): the figures one planning module produces and another
// needs. Each program reads the three records whole, changes only the fields
// it owns and writes the three back whole, so that reserved fields, fields of
// other programs and the unused bytes 133-139 of GEN3.DAT come out exactly as
// they came in. The records are kept raw; the accessors below decode and
// encode one named field each.
#pragma once

#include <optional>
#include <string>

#include "common/fields.h"
#include "common/file_description.h"
#include "common/status.h"

namespace kovex {

class Console;
class DataStore;

inline constexpr RecordFile kGen1File{"GEN1.DAT", 64};
inline constexpr RecordFile kGen2File{"GEN2.DAT", 112};
inline constexpr RecordFile kGen3File{"GEN3.DAT", 140};

// Every field of the three records, each written once here: its place, its
// kind, its item code, its name and its unit. The descriptions list them in
// byte order, and the accessors below read and write through them.
namespace gen1 {
inline constexpr FieldDescription kInflationRate{0, 4, FieldKind::kReal, "F(2)", "inflation rate", "percent"};
inline constexpr FieldDescription kMarginalTaxBracket{4, 4, FieldKind::kReal, "F(3)", "marginal tax bracket",
                                                      "percent"};
inline constexpr FieldDescription kReserved8{8, 4, FieldKind::kReserved, "", "reserved bytes 8-11", "hex"};
inline constexpr FieldDescription kRetirementBypassAnswer{12, 4, FieldKind::kReal, "", "retirement bypass answer",
                                                          "number"};
inline constexpr FieldDescription kBeforeTaxYieldRate{16, 4, FieldKind::kReal, "F(1)", "before-tax yield rate",
                                                      "percent"};
inline constexpr FieldDescription kActualBeforeTaxRateOfReturn{20, 4, FieldKind::kReal, "",
                                                               "actual before-tax rate of return", "percent"};
inline constexpr FieldDescription kBalanceSheetDate{24, 10, FieldKind::kText, "", "balance sheet date", "text"};
inline constexpr FieldDescription kDateAnswer{34, 10, FieldKind::kText, "", "date answer", "text"};
inline constexpr FieldDescription kReserved44{44, 10, FieldKind::kReserved, "", "reserved bytes 44-53", "hex"};
inline constexpr FieldDescription kReserved54{54, 10, FieldKind::kReserved, "", "reserved bytes 54-63", "hex"};
}  // namespace gen1

// GEN2.DAT and GEN3.DAT: fields of 7 bytes, field n (from 1) at byte 7(n-1).
inline constexpr size_t kSharedWide = 7;
constexpr FieldDescription SharedReal(size_t n, std::string_view code, std::string_view name) {
  return RealField(kSharedWide, n, code, name);
}
constexpr FieldDescription SharedBytes(size_t n, FieldKind kind, std::string_view name) {
  return {kSharedWide * (n - 1), kSharedWide, kind, "", name, "hex"};
}

namespace gen2 {
inline constexpr FieldDescription kEmergencyFundAmount = SharedReal(1, "F(4)", "emergency fund amount");
inline constexpr FieldDescription kTotalPersonalAssets = SharedReal(2, "", "total personal assets");
inline constexpr FieldDescription kTotalLiabilities = SharedReal(3, "", "total liabilities");
inline constexpr FieldDescription kTotalYearlyIncome = SharedReal(4, "", "total yearly income");
inline constexpr FieldDescription kTotalYearlyExpenses = SharedReal(5, "", "total yearly expenses");
inline constexpr FieldDescription kTotalCashAssets = SharedReal(6, "", "total cash assets");
inline constexpr FieldDescription kVestedPensionInterest = SharedReal(7, "D(12b)", "vested pension interest");
inline constexpr FieldDescription kMortgageBalances = SharedReal(8, "", "mortgage balances");
inline constexpr FieldDescription kInsurancePolicyLoans = SharedReal(9, "E(3)", "insurance policy loans");
inline constexpr FieldDescription kOtherLiabilities = SharedReal(10, "", "other liabilities");
inline constexpr FieldDescription kEmergencyFundGuideline = SharedReal(11, "", "emergency fund guideline");
inline constexpr FieldDescription kRetirementAccountAssets = SharedReal(12, "", "retirement account assets");
inline constexpr FieldDescription kTotalCashAssetsAgain = SharedReal(13, "", "total cash assets, written again");
inline constexpr FieldDescription kReserved91 = SharedBytes(14, FieldKind::kReserved, "reserved bytes 91-97");
inline constexpr FieldDescription kTotalInvestmentAssets = SharedReal(15, "", "total investment assets");
inline constexpr FieldDescription kReserved105 = SharedBytes(16, FieldKind::kReserved, "reserved bytes 105-111");
}  // namespace gen2

namespace gen3 {
inline constexpr FieldDescription kEducationLumpSumNow = SharedReal(1, "", "education total lump sum to invest now");
inline constexpr FieldDescription kEducationYearlySavings =
    SharedReal(2, "", "education total yearly savings required");
inline constexpr FieldDescription kAdditionalLifeInsurance = SharedReal(3, "", "additional life insurance needed");
inline constexpr FieldDescription kDisabilityIncomeGap = SharedReal(4, "", "monthly disability income gap");
inline constexpr FieldDescription kEducationFundToday = SharedReal(5, "", "education fund needed in today's dollars");
inline constexpr FieldDescription kReserved35 = SharedBytes(6, FieldKind::kReserved, "reserved bytes 35-41");
inline constexpr FieldDescription kReserved42 = SharedBytes(7, FieldKind::kReserved, "reserved bytes 42-48");
// B(1) to B(4), the incomes of module 2.
inline constexpr FieldDescription kIncome[4] = {
    SharedReal(8, "B(1)", "your yearly salary"),
    SharedReal(9, "B(2)", "spouse's yearly salary"),
    SharedReal(10, "B(3)", "yearly investment income"),
    SharedReal(11, "B(4)", "yearly other income"),
};
inline constexpr FieldDescription kRetirementTotalToHave = SharedReal(12, "", "retirement total to have");
inline constexpr FieldDescription kLumpSumToInvestNow = SharedReal(13, "", "lump sum to invest now");
inline constexpr FieldDescription kYearlyAdditionsRequired = SharedReal(14, "", "yearly additions required");
inline constexpr FieldDescription kReserved98 = SharedBytes(15, FieldKind::kReserved, "reserved bytes 98-104");
inline constexpr FieldDescription kReserved105 = SharedBytes(16, FieldKind::kReserved, "reserved bytes 105-111");
inline constexpr FieldDescription kCashAndInvestmentAssets = SharedReal(17, "", "cash and investment assets");
inline constexpr FieldDescription kSaleOfAssetsAtRetirement = SharedReal(18, "H(11)", "sale of assets at retirement");
inline constexpr FieldDescription kSaleOfAssetsAnswer = SharedReal(19, "H(11)", "sale of assets answer");
inline constexpr FieldDescription kUnused133 = SharedBytes(20, FieldKind::kUnused, "unused bytes 133-139");
}  // namespace gen3

class SharedFiles {
 public:
  // All three records zero-filled, as when no file exists yet.
  SharedFiles();

  // GEN1.DAT
  float inflation_rate() const;                    // field 1, F(2)
  void set_inflation_rate(float v);
  float marginal_tax_bracket() const;              // field 2, F(3)
  void set_marginal_tax_bracket(float v);
  float retirement_bypass_answer() const;          // field 4
  void set_retirement_bypass_answer(float v);
  float before_tax_yield_rate() const;             // field 5, F(1)
  void set_before_tax_yield_rate(float v);
  float actual_before_tax_rate_of_return() const;  // field 6
  void set_actual_before_tax_rate_of_return(float v);
  // Text fields 7 and 8 (10 characters each), taken whole with their
  // trailing blanks; a field never written (zero bytes) reads as empty text.
  std::string balance_sheet_date() const;
  void set_balance_sheet_date(const std::string& text);
  std::string date_answer() const;
  void set_date_answer(const std::string& text);

  // GEN2.DAT
  float emergency_fund_amount() const;             // field 1, F(4)
  void set_emergency_fund_amount(float v);
  float total_personal_assets() const;             // field 2
  void set_total_personal_assets(float v);
  float total_liabilities() const;                 // field 3
  void set_total_liabilities(float v);
  float total_yearly_income() const;               // field 4
  void set_total_yearly_income(float v);
  float total_yearly_expenses() const;             // field 5
  void set_total_yearly_expenses(float v);
  // Stored twice: read from field 13 (the value that wins), written to both
  // field 6 and field 13.
  float total_cash_assets() const;
  void set_total_cash_assets(float v);
  float vested_pension_interest() const;           // field 7
  void set_vested_pension_interest(float v);
  float mortgage_balances() const;                 // field 8
  void set_mortgage_balances(float v);
  float insurance_policy_loans() const;            // field 9
  void set_insurance_policy_loans(float v);
  float other_liabilities() const;                 // field 10
  void set_other_liabilities(float v);
  float emergency_fund_guideline() const;          // field 11
  void set_emergency_fund_guideline(float v);
  float retirement_account_assets() const;         // field 12
  void set_retirement_account_assets(float v);
  float total_investment_assets() const;           // field 15
  void set_total_investment_assets(float v);

  // GEN3.DAT
  // The results of education expense planning, over all students.
  float education_lump_sum_now() const;            // field 1, net of savings
  void set_education_lump_sum_now(float v);
  float education_yearly_savings() const;          // field 2
  void set_education_yearly_savings(float v);
  // The results of capital needs and income protection planning.
  float additional_life_insurance() const;         // field 3
  void set_additional_life_insurance(float v);
  float disability_income_gap() const;             // field 4, monthly
  void set_disability_income_gap(float v);
  float education_fund_today() const;              // field 5, before savings
  void set_education_fund_today(float v);
  // B(1) to B(4), fields 8 to 11: i is 1 to 4.
  float income(int i) const;
  void set_income(int i, float v);
  float retirement_total_to_have() const;          // field 12
  void set_retirement_total_to_have(float v);
  float lump_sum_to_invest_now() const;            // field 13
  void set_lump_sum_to_invest_now(float v);
  float yearly_additions_required() const;         // field 14
  void set_yearly_additions_required(float v);
  float cash_and_investment_assets() const;        // field 17
  void set_cash_and_investment_assets(float v);
  float sale_of_assets_at_retirement() const;      // field 18
  void set_sale_of_assets_at_retirement(float v);
  float sale_of_assets_answer() const;             // field 19
  void set_sale_of_assets_answer(float v);

  // The raw records, exactly 64, 112 and 140 bytes.
  Record gen1, gen2, gen3;
};

// How a program ties one of its figures to a numeric field of the shared
// files. Each program lists its fields in one table and copies them both ways
// with TakeSharedFigures and PutSharedFigures; a field it only reads (a
// figure another program produces) is marked kTakenOnly, so that its bytes go
// back exactly as they came.
template <class Figures>
struct SharedFigure {
  enum Direction { kBothWays, kTakenOnly };
  float (SharedFiles::*get)() const;
  void (SharedFiles::*set)(float);
  float& (*figure)(Figures&);
  Direction direction = kBothWays;
};

template <class Figures, size_t N>
void TakeSharedFigures(const SharedFiles& files, const SharedFigure<Figures> (&table)[N], Figures& f) {
  for (const SharedFigure<Figures>& b : table) b.figure(f) = (files.*b.get)();
}

template <class Figures, size_t N>
void PutSharedFigures(SharedFiles& files, const SharedFigure<Figures> (&table)[N], Figures& f) {
  for (const SharedFigure<Figures>& b : table)
    if (b.direction == SharedFigure<Figures>::kBothWays) (files.*b.set)(b.figure(f));
}

// The three records field by field, reserved fields and the unused bytes
// 133-139 of GEN3.DAT included.
const FileDescription& Gen1FileDescription();
const FileDescription& Gen2FileDescription();
const FileDescription& Gen3FileDescription();

// Reads GEN1.DAT, GEN2.DAT and GEN3.DAT whole, in this order (a missing file
// reads as zeros).
SharedFiles ReadSharedFiles(DataStore& store);

// Writes GEN1.DAT, GEN2.DAT and GEN3.DAT whole, in this order, stopping at
// the first failure. A numeric field whose bytes are all zero (never written)
// goes out as 0 with its blank filler.
Status WriteSharedFiles(DataStore& store, const SharedFiles& files);

// One of the three records as WriteSharedFiles writes it out (`d` its
// description): a numeric field never written as 0 with its blank filler,
// a text field never written as blanks, every other byte as it is.
Record SharedRecordAsWritten(Record r, const FileDescription& d);

// As WriteSharedFiles, but a failure is shown on the screen (naming the file
// and the reason) and waits for Return. True when all three were written.
[[nodiscard]] bool WriteSharedFilesOrWarn(Console& con, DataStore& store, const SharedFiles& files);

}  // namespace kovex
