// Field layout of KVX6.DAT.
#include "deskc/retirement_file.h"

#include <vector>

#include "common/data_store.h"

namespace kovex {

namespace {

// The figure of each field, in field order.
template <class Figures, class Extras>
auto Fields(Figures& f, Extras& x) {
  return std::vector<decltype(&f.current_age)>{
      &f.current_age,                    // 1 current age
      &f.retirement_age,                  // 2 retirement age
      &f.social_security,         // 3
      &f.desired_income,          // 4
      &f.other_benefit,           // 5
      &f.ira_additions,           // 6
      &f.pension_additions,       // 7
      &f.other_benefit_adjusted,  // 8 computed
      &x.reserved,                // 9
      &f.yearly_contribution,     // 10
      &f.sale_of_assets,          // 11
      &f.reserved_cash,           // 12
      &x.current_age_answer,      // 13
      &f.average_to_age,                   // 14 future age for average
      &f.retirement_age_entered,  // 15
      &f.social_security_rate,    // 16
      &f.other_benefit_rate,      // 17
      &f.ira_rate,                // 18
      &f.pension_rate,            // 19
  };
}

}  // namespace

const FileDescription& RetirementFileDescription() {
  static const FileDescription d{kRetirementFile.name, kRetirementFile.length, {
      {0, 6, FieldKind::kReal, "H(1)", "current age", "years"},
      {6, 6, FieldKind::kReal, "H(2)", "retirement age", "years"},
      {12, 6, FieldKind::kReal, "H(4)", "social security benefit, current estimated monthly amount", "dollars"},
      {18, 6, FieldKind::kReal, "H(3)", "desired monthly retirement income in current dollars", "dollars"},
      {24, 6, FieldKind::kReal, "H(5)", "other retirement benefit, current monthly amount", "dollars"},
      {30, 6, FieldKind::kReal, "H(7)", "yearly IRA/Keogh and annuity additions", "dollars"},
      {36, 6, FieldKind::kReal, "H(9)", "yearly pension additions", "dollars"},
      {42, 6, FieldKind::kReal, "", "adjusted other retirement benefit at retirement", "dollars"},
      {48, 6, FieldKind::kReserved, "", "reserved bytes 48-53", "hex"},
      {54, 6, FieldKind::kReal, "H(6)", "yearly contribution to the retirement fund", "dollars"},
      {60, 10, FieldKind::kReal, "H(11)", "sale of assets at retirement", "dollars"},
      {70, 10, FieldKind::kReal, "", "reserved cash and investments", "dollars"},
      {80, 4, FieldKind::kReal, "H(1)", "current-age answer", "years"},
      {84, 4, FieldKind::kReal, "", "future age for average", "years"},
      {88, 4, FieldKind::kReal, "H(2)", "retirement age as entered", "years"},
      {92, 4, FieldKind::kReal, "", "social security increase rate", "percent"},
      {96, 4, FieldKind::kReal, "", "other benefit increase rate", "percent"},
      {100, 4, FieldKind::kReal, "H(8)", "IRA/Keogh and annuity return rate", "percent"},
      {104, 4, FieldKind::kReal, "H(10)", "pension return rate", "percent"},
  }};
  return d;
}

Record EncodeRetirement(const RetirementFigures& f, const RetirementFileExtras& x) {
  std::vector<float> values;
  for (const float* v : Fields(f, x)) values.push_back(*v);
  return EncodeReals(RetirementFileDescription(), values);
}

void DecodeRetirement(const Record& rec, RetirementFigures& f, RetirementFileExtras& x) {
  std::vector<float*> fields = Fields(f, x);
  std::vector<float> values(fields.size());
  DecodeReals(RetirementFileDescription(), rec, values);
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
  // Field 9 is carried bit for bit, whatever it holds.
  x.reserved = GetRawReal(rec, RetirementFileDescription().fields[8].offset);
}

void ReadRetirement(DataStore& store, RetirementFigures& f, RetirementFileExtras& x) {
  DecodeRetirement(store.Read(kRetirementFile), f, x);
}

}  // namespace kovex
