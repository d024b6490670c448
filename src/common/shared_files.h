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

// As WriteSharedFiles, but a failure is shown on the screen (naming the file
// and the reason) and waits for Return. True when all three were written.
[[nodiscard]] bool WriteSharedFilesOrWarn(Console& con, DataStore& store, const SharedFiles& files);

}  // namespace kovex
