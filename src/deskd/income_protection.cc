// The income protection module.
#include "deskd/income_protection.h"

#include "deskd/deskd_program.h"
#include "deskd/income_protection_entry.h"
#include "deskd/income_protection_summary.h"

namespace kovex {

// Connects the module loop to the income protection routines: samples and entry pages fill the
// income items, and the summary, the page and the shared gap are each worked out from them anew.
void IncomeProtectionModule::PutSamples(DeskdState& s) const { s.income = SampleIncomeProtection(); }

void IncomeProtectionModule::ShowSummary() { ShowIncomeProtectionSummary(program_, program_.state); }

void IncomeProtectionModule::RunEntryPages() {
  RunIncomeProtectionEntry(program_.con, program_.ctl, program_.state);
}

void IncomeProtectionModule::PrintPage(Printer& printer) {
  PrintIncomeProtection(printer, program_.ctl, program_.state);
}

void IncomeProtectionModule::PutSharedResult(DeskdState& s) const {
  // The fund enters only the reserve shortfall, so the false passed here has no effect on the gap
  // that is stored.
  const float emergency_fund = Linked(s, false).emergency_fund;
  s.shared.set_disability_income_gap(ComputeIncomeProtection(s.income, emergency_fund, s.rates).monthly_gap);
}

}  // namespace kovex
