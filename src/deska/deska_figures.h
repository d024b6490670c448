// Every figure DESKA keeps in memory for its whole run: the module 2 items
// and totals, the economic assumptions, the module 3 figures that travel in
// the shared planning summary files, and those files' records as last read
// (so that the fields DESKA does not own are written back as they came).
// Also the computing steps that reach across modules: the balance sheet's
// totals refresh the rates and the guideline of the economic assumptions, and
// the economic assumptions summary takes figures of modules 2 and 3.
#pragma once

#include <string>

#include "common/shared_files.h"
#include "deska/balance_sheet_totals.h"
#include "deska/economic_assumptions_figures.h"
#include "deska/income_statement_figures.h"

namespace kovex {

struct DeskaFigures {
  // Module 2.
  IncomeExpense income;
  IncomeTotals income_totals;

  // Module 4.
  EconomicAssumptions assumptions;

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

// The three records, and from them every field DESKA uses into its figures
// (B(1) to B(4) and the module 2 totals included).
void ReadSharedFigures(DataStore& store, DeskaFigures& f);
// The same from the records already in f.shared.
void TakeSharedFigures(DeskaFigures& f);
// The figures DESKA owns put into the records (text fields only where they
// changed, so that an untouched text field keeps its bytes).
void PutSharedFigures(DeskaFigures& f);
// PutSharedFigures, then the three files; a failure is shown on the screen.
// Returns true when all three were written.
[[nodiscard]] bool WriteSharedFigures(Console& con, DataStore& store, DeskaFigures& f);

// The balance sheet's totals step: the totals, then the actual before-tax
// rate from B(3) when cash and investment assets are at least 1, the
// after-tax rate and the emergency fund guideline (three months of the
// yearly expenses).
void BalanceSheetTotalsStep(DeskaFigures& f);

// With mode flag 0 or less, the demonstration values of every figure the
// economic assumptions summary shows (B(3), the cash and investment assets
// and the guideline included).
void LoadSampleAssumptions(float mode_flag, DeskaFigures& f);

// What the economic assumptions summary shows, worked out before it is
// drawn: the samples in demonstration mode, the actual rate recomputed (and
// shown as 0 above 1000%), the after-tax rate.
void AssumptionsSummaryStep(float mode_flag, DeskaFigures& f);

}  // namespace kovex
