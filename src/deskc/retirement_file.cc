// Field layout of KVX6.DAT.
#include "deskc/retirement_file.h"

#include <vector>

#include "common/data_store.h"

namespace kovex {

namespace {

const std::vector<size_t> kWidths = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 10, 10, 4, 4, 4, 4, 4, 4, 4};

// The figure of each field, in field order.
template <class Figures, class Extras>
auto Fields(Figures& f, Extras& x) {
  return std::vector<decltype(&f.AGE1)>{
      &f.AGE1,                    // 1 current age
      &f.PAGER1,                  // 2 retirement age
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
      &f.AGEF6,                   // 14 future age for average
      &f.retirement_age_entered,  // 15
      &f.social_security_rate,    // 16
      &f.other_benefit_rate,      // 17
      &f.ira_rate,                // 18
      &f.pension_rate,            // 19
  };
}

}  // namespace

Record EncodeRetirement(const RetirementFigures& f, const RetirementFileExtras& x) {
  std::vector<float> values;
  for (const float* p : Fields(f, x)) values.push_back(*p);
  Record rec(kRetirementLength, ' ');
  PutReals(rec, kWidths, values);
  return rec;
}

void DecodeRetirement(const Record& rec, RetirementFigures& f, RetirementFileExtras& x) {
  std::vector<float> values = GetReals(rec, kWidths);
  std::vector<float*> fields = Fields(f, x);
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
}

void ReadRetirement(const DataStore& store, RetirementFigures& f, RetirementFileExtras& x) {
  DecodeRetirement(store.Read(kRetirementFile, kRetirementLength), f, x);
}

std::optional<std::string> WriteRetirement(const DataStore& store, const RetirementFigures& f,
                                           const RetirementFileExtras& x) {
  return store.Write(kRetirementFile, EncodeRetirement(f, x));
}

}  // namespace kovex
