// The summary screen and printed page of module 9, the tax and inflation impact. A summary
// prints everything above the option block from the figures as they stand
// and returns what it showed; the printed page is one page of 66 lines (63
// on a laser printer), headed SAMPLE unless the mode flag is 4.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "common/program.h"
#include "deskd/tax_inflation_figures.h"
#include "deskd/deskd_state.h"

namespace kovex {

TaxInflationResult ShowTaxInflationSummary(Program& program, const DeskdState& s);
void PrintTaxInflation(Printer& p, const ControlRecord& ctl, const DeskdState& s);

}  // namespace kovex
