// The seven entry pages of the balance sheet: the date, the 23 assets and
// the 10 liabilities, each page redone until the user accepts it.
#pragma once

#include <string>

#include "deska/deska_figures.h"

namespace kovex {

class Console;
struct ControlRecord;

// The seven pages in order; returns when the last one is accepted (the
// summary, with the totals step, follows). They change the balance sheet,
// its date and the text last typed at the date prompt, and take the vested
// pension interest (D(12b)) and the retirement account assets (D(12a) +
// D(12c)) on page 3.
void EnterBalanceSheet(Console& con, const ControlRecord& ctl, DeskaFigures& f);

// One showing of page `page` (0 to 6). True when the user asks to redo it.
bool BalanceSheetPage(Console& con, const ControlRecord& ctl, int page, DeskaFigures& f);

}  // namespace kovex
