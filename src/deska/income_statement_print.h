// The printed "PERSONAL INCOME AND EXPENSE STATEMENT": every item with its
// amount and its share of the total yearly income.
#pragma once

#include "common/console.h"
#include "deska/income_statement_figures.h"

namespace kovex {

// value x 100 / base, each step a float.
float PercentOf(float value, float percent_base);

// Prints the page with the totals as the summary last worked them out. A zero
// income prints every share against 0.000001.
void PrintIncomeStatement(Printer& printer, const IncomeExpense& items, const IncomeTotals& totals);

}  // namespace kovex
