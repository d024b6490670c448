// The three entry pages of the economic assumptions: yield and inflation,
// the marginal tax bracket with the 1991 table, and the emergency fund.
#pragma once

#include "deska/economic_assumptions_figures.h"

namespace kovex {

class Console;
struct ControlRecord;

// The three pages in order, each redone until accepted; the summary follows.
// The emergency fund guideline (three months of expenses) is shown on the
// last page and is what Return gives for F(4).
void EnterEconomicAssumptions(Console& con, const ControlRecord& ctl, EconomicAssumptions& econ, float guideline);

// One showing of page `page` (0 to 2). True when the user asks to redo it.
bool EconomicAssumptionsPage(Console& con, const ControlRecord& ctl, int page, EconomicAssumptions& econ,
                             float guideline);

// The emergency fund answer: above 1 the answer; otherwise the guideline,
// and for exactly 1 then 0.
void ApplyEmergencyFundAnswer(float answer, float guideline, float& amount);

}  // namespace kovex
