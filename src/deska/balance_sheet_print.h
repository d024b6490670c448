// The printed "PERSONAL BALANCE SHEET": assets on the left, liabilities and
// net worth on the right, one printer page.
#pragma once

#include <string>

#include "deska/balance_sheet_totals.h"

namespace kovex {

class Printer;

// Prints the whole page: rule, heading with the date, the 46 two-column body
// lines (a 37-character left part and a 41-character right part), the rule
// and ten empty lines. The totals are those of the last totals step; the
// three right-hand group totals without a figure of their own are summed
// here from their items.
void PrintPersonalBalanceSheet(Printer& p, const BalanceSheet& s, const BalanceSheetTotals& t,
                               const std::string& date);

}  // namespace kovex
