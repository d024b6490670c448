// Every figure DESKA keeps in memory for its whole run: the module 2 items
// and totals, the economic assumptions, the module 3 figures that travel in
// the shared planning summary files, and those files' records as last read
// (so that the fields DESKA does not own are written back as they came).
#pragma once

#include <string>

#include "common/shared_files.h"
#include "deska/income_statement_figures.h"
#include "deska/balance_sheet_totals.h"

namespace kovex {

struct DeskaFigures {
  // Module 2.
  IncomeExpense income;
  IncomeTotals income_totals;

  // Economic assumptions (module 4).
  float before_tax_yield_rate = 0;             // F(1)
  float inflation_rate = 0;                    // F(2)
  float marginal_tax_bracket = 0;              // F(3)
  float emergency_fund_amount = 0;             // F(4)
  float actual_before_tax_rate_of_return = 0;
  float after_tax_rate = 0;                    // kept in no file

  // Module 3: its items, and the figures that other modules need.
  BalanceSheet balance_sheet;
  BalanceSheetTotals balance_totals;
  std::string balance_sheet_date;
  std::string date_answer;
  float vested_pension_interest = 0;
  float retirement_account_assets = 0;

  // The shared planning summary files as last read.
  SharedFiles shared;
};

// `read shared files`: the three records, and from them every field DESKA
// uses into its figures (B(1) to B(4) and the module 2 totals included).
void ReadSharedFigures(const DataStore& store, DeskaFigures& f);
// The figures DESKA owns put into the records (text fields only where they
// changed, so that an untouched text field keeps its bytes).
void PutSharedFigures(DeskaFigures& f);
// `write shared files`: PutSharedFigures, then the three files; a failure is
// shown on the screen. Returns true when all three were written.
bool WriteSharedFigures(Console& con, const DataStore& store, DeskaFigures& f);

}  // namespace kovex
