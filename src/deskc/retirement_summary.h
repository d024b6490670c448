// The RETIREMENT PLANNING summary screen and the printed PERSONAL RETIREMENT
// ANALYSIS. Before each showing of the summary its figures are made ready
// (the sample case in demonstration mode, an age past 98 cleared, the years to
// go of an average, tiny results cleared); the screen and the printed page
// then show them as they stand, so the page shows exactly what the summary
// last showed.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "common/program.h"
#include "deskc/retirement_state.h"

namespace kovex {

// Makes the figures ready for a showing of the summary, and copies K, L and
// YA into GEN3.DAT's record as the summary shows them.
void PrepareRetirementSummary(const ControlRecord& ctl, RetirementState& s);

// Prints the summary down to its last figure line (the option block follows
// directly).
void ShowRetirementSummary(Program& program, const RetirementFigures& f);

// The printed analysis: on a laser printer 4 empty lines first, then the 56
// lines of the page, then 10 empty lines (3 on a laser printer).
void PrintRetirementAnalysis(Printer& printer, const ControlRecord& ctl, const RetirementFigures& f);

}  // namespace kovex
