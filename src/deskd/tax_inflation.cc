// The tax and inflation impact module.
#include "deskd/tax_inflation.h"

#include "deskd/deskd_program.h"
#include "deskd/tax_inflation_entry.h"
#include "deskd/tax_inflation_summary.h"

namespace kovex {

// Replaces the module's two inputs only; the rates in the state are left as they are.
void TaxInflationModule::PutSamples(DeskdState& s) const { s.tax = SampleTaxInflation(); }

// The result returned by the summary is dropped, since the figures are worked out again from the
// state at every showing and printing.
void TaxInflationModule::ShowSummary() { ShowTaxInflationSummary(program_, program_.state); }

void TaxInflationModule::RunEntryPages() { RunTaxInflationEntry(program_.con, program_.ctl, program_.state); }

void TaxInflationModule::PrintPage(Printer& printer) { PrintTaxInflation(printer, program_.ctl, program_.state); }

}  // namespace kovex
