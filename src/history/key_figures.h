// The few figures that tell how a plan stands at a snapshot, each worked out
// from its module's files by the module's own arithmetic, as its summary
// screen shows it: net worth (module 3), the yearly income and expenses
// (module 2), the retirement lump sum to invest now (module 6), the
// additional life insurance (module 7), the education lump sum (module 5),
// and the retirement savings on the balance sheet (IRA/Keogh, pension and
// annuities, D(12a) + D(12b) + D(12c)). A figure whose module has no
// figures yet is absent.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/fields.h"

namespace kovex {

// The data files of a folder: name ("KVX6.DAT") to the file's bytes.
using FolderFiles = std::map<std::string, Record, std::less<>>;

struct KeyFigures {
  std::optional<float> net_worth;
  std::optional<float> yearly_income;
  std::optional<float> yearly_expenses;
  std::optional<float> retirement_lump_sum;
  std::optional<float> retirement_savings;
  std::optional<float> additional_life_insurance;
  std::optional<float> education_lump_sum;
};

KeyFigures WorkOutKeyFigures(const FolderFiles& files);

}  // namespace kovex
