// Module 3, the balance sheet: its start (files or samples), the summary
// screen with its totals, and its part in the module option loop.
#pragma once

#include "common/module_registry.h"
#include "deska/deska_module.h"

namespace kovex {

class BalanceSheetModule : public DeskaModule {
 public:
  using DeskaModule::DeskaModule;

  // The three files in regular mode (mode flag above 0), the samples
  // otherwise, then the summary with its totals step.
  Next Start();

  const OptionBlockTexts& options() const override { return kBalanceAndAssumptionsOptions; }
  int number() const override { return kBalanceSheetModule; }
  // The totals step, the summary screen and the option block.
  Next SummaryStart() override;
  // An option answer sent back to the summary: totals step included (the
  // default of SummaryAgain).
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  // After printing or a cancelled print: the screen without the totals step.
  Next AfterPrinting() override { return SummaryScreen(); }
  Next AfterPrintCancelled() override { return SummaryScreen(); }
  // The three files, then the shared planning summary files: the date and
  // the pension figures of page 3 are kept nowhere else, so a save followed
  // by the way back to the main menu must not lose them.
  bool SaveModuleFiles() override;

  // The summary screen from the figures as they stand, ending in the option
  // block.
  Next SummaryScreen();
};

}  // namespace kovex
