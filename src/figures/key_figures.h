// The few figures that tell how a plan stands, each worked out from the
// module's own files by the module's own arithmetic, as its summary screen
// shows it: net worth (module 3), the yearly income and expenses (module 2),
// the retirement lump sum to invest now and the savings for retirement today
// (module 6), the additional life insurance (module 7) and the education
// lump sum (module 5). A figure whose module has no file yet is absent.
#pragma once

#include <optional>

#include "figures/folder_image.h"

namespace kovex {

struct KeyFigures {
  std::optional<float> net_worth;
  std::optional<float> yearly_income;
  std::optional<float> yearly_expenses;
  std::optional<float> retirement_lump_sum;
  // Cash and investments reserved, IRA/Keogh and pension balances today.
  std::optional<float> retirement_savings;
  std::optional<float> additional_life_insurance;
  std::optional<float> education_lump_sum;
};

KeyFigures WorkOutKeyFigures(const FolderFiles& files);

}  // namespace kovex
