// The RETIREMENT PLANNING summary screen and the printed PERSONAL RETIREMENT
// ANALYSIS. The summary makes the summary-time adjustments as it shows its
// lines, so the printed page shows the figures exactly as the summary last
// showed them.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "common/program.h"
#include "deskc/retirement_state.h"

namespace kovex {

// Prints the summary down to its last figure line (the option block follows
// directly), and copies K, L and YA into GEN3.DAT's record.
void ShowRetirementSummary(Program& program, RetirementState& s);

// The printed analysis: on a laser printer 4 empty lines first, then the 56
// lines of the page, then 10 empty lines (3 on a laser printer).
void PrintRetirementAnalysis(Printer& printer, const ControlRecord& ctl, RetirementState& s);

}  // namespace kovex
