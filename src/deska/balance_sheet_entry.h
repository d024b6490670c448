// The seven entry pages of the balance sheet: the date, the 23 assets and
// the 10 liabilities, each page redone until the user accepts it.
#pragma once

#include <string>

#include "deska/balance_sheet_files.h"

namespace kovex {

class Console;
struct ControlRecord;

// What the pages change in DESKA's memory.
struct BalanceSheetEntryFigures {
  BalanceSheet& sheet;
  std::string& date;              // the balance sheet date
  std::string& date_answer;       // the text last typed at the date prompt
  float& vested_pension_interest;    // D(12b), taken on page 3
  float& retirement_account_assets;  // D(12a) + D(12c), taken on page 3
};

// `enter balance sheet`: the seven pages in order; returns when the last one
// is accepted (the summary, with the totals step, follows).
void EnterBalanceSheet(Console& con, const ControlRecord& ctl, const BalanceSheetEntryFigures& f);

// One showing of page `page` (0 to 6). True when the user asks to redo it.
bool BalanceSheetPage(Console& con, const ControlRecord& ctl, int page, const BalanceSheetEntryFigures& f);


}  // namespace kovex
