// What DESKD holds in memory from its start until it hands over control:
// the economic assumptions it works with, the figures of modules 7, 8 and
// 9, and the shared planning summary records, whose foreign fields are
// carried whole. In demonstration mode the samples stand in for all of it.
#pragma once

#include "common/missing_assumptions.h"
#include "common/shared_files.h"
#include "deskd/capital_needs_figures.h"
#include "deskd/deskd_figures.h"
#include "deskd/income_protection_figures.h"
#include "deskd/tax_inflation_figures.h"

namespace kovex {

class DataStore;

// The figures of the shared files that DESKD's entry pages offer (linked
// items) and that module 8 compares its reserve with.
struct LinkedFigures {
  float total_liabilities = 0;   // GEN2.DAT field 3
  float emergency_fund = 0;      // GEN2.DAT field 1, F(4)
  float education_fund = 0;      // GEN3.DAT field 5, today's dollars before savings
  float cash_and_investments = 0;  // GEN3.DAT field 17
};

struct DeskdState {
  SharedFiles shared;
  Rates rates;
  CapitalNeedsItems capital;
  IncomeProtectionItems income;
  TaxInflationItems tax;
  // True once the rates were typed at the missing-assumptions screen.
  bool rates_entered = false;
};

// Regular mode: reads GEN1.DAT to GEN3.DAT and KVX7.DAT to KVX9.DAT (a
// missing file reads as zeros) and takes the rates from the shared files.
void LoadDeskd(DataStore& store, DeskdState& s);

// The linked figures: the shared files' in regular mode, the other
// modules' samples in demonstration mode.
LinkedFigures Linked(const DeskdState& s, bool demonstration);

// The rates as the missing-assumptions screen and the shared files take
// them, and back.
EconomicRates AsEconomicRates(const Rates& r);
Rates FromEconomicRates(const EconomicRates& r);

// Rates typed at the missing-assumptions screen go into the shared records
// (GEN1.DAT fields 5, 1 and 2), so that they reach the files at the next
// save; otherwise the fields stay exactly as they were read.
void PutRates(DeskdState& s);

}  // namespace kovex
