// The capital needs module.
#include "deskd/capital_needs.h"

#include "deskd/capital_needs_entry.h"
#include "deskd/capital_needs_summary.h"
#include "deskd/deskd_program.h"

namespace kovex {

// Connects module 7's figures, screen, entry pages and printed page to the hooks of DeskdModule,
// all working on one shared state.
void CapitalNeedsModule::PutSamples(DeskdState& s) const { s.capital = SampleCapitalNeeds(); }

void CapitalNeedsModule::ShowSummary() { ShowCapitalNeedsSummary(program_, program_.state); }

void CapitalNeedsModule::RunEntryPages() { RunCapitalNeedsEntry(program_.con, program_.ctl, program_.state); }

void CapitalNeedsModule::PrintPage(Printer& printer) { PrintCapitalNeeds(printer, program_.ctl, program_.state); }

void CapitalNeedsModule::PutSharedResult(DeskdState& s) const {
  // Computed afresh from the current inputs and rates, so the shared field cannot lag behind an
  // entry.
  s.shared.set_additional_life_insurance(ComputeCapitalNeeds(s.capital, s.rates).additional_insurance);
}

}  // namespace kovex
