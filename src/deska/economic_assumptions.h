// Module 4, the economic assumptions: the summary screen with the actual and
// after-tax rates, and its part in the module option loop. The assumptions
// have no file of their own: the save writes the shared planning summary
// files.
#pragma once

#include "common/module_registry.h"
#include "deska/deska_module.h"

namespace kovex {

class EconomicAssumptionsModule : public DeskaModule {
 public:
  using DeskaModule::DeskaModule;

  // The summary from its start.
  Next Start() { return SummaryStart(); }

  const OptionBlockTexts& options() const override { return kBalanceAndAssumptionsOptions; }
  int number() const override { return kEconomicAssumptionsModule; }
  // The samples in demonstration mode, the actual and after-tax rates
  // recomputed, the screen and the option block.
  Next SummaryStart() override;
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  Next AfterPrintCancelled() override { return SummaryStart(); }
  bool SaveModuleFiles() override { return write_shared_files_(); }
};

}  // namespace kovex
