// The six entry pages of module 2, driven from one table of headings,
// labels and prompts: each item shows its current amount and takes the
// amount answer; page 6 offers the computed social security tax for C(16).
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "deska/income_statement_figures.h"

namespace kovex {

inline constexpr int kIncomeEntryPages = 6;

// Shows page `page` (1 to 6) from its module title line and takes its
// answers into the items. True when the confirmation answer asks for the
// page again.
bool IncomeEntryPage(Console& con, const ControlRecord& ctl, IncomeExpense& items, int page);

}  // namespace kovex
