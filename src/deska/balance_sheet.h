// Module 3, the balance sheet: its start (files or samples), the summary
// screen with its totals, and its part in the module option loop.
#pragma once

#include <functional>

#include "common/module_loop.h"
#include "deska/deska_figures.h"
#include "deska/page_texts.h"

namespace kovex {

class BalanceSheetModule : public PlanningModule {
 public:
  // `write_shared_files` writes DESKA's shared planning summary files: false
  // when a write failed (the failure has been shown by then).
  BalanceSheetModule(Program& program, ModuleLoop& loop, DeskaFigures& figures,
                     std::function<bool()> write_shared_files)
      : program_(program), loop_(loop), f_(figures), write_shared_files_(std::move(write_shared_files)) {}

  // The three files in regular mode (mode flag above 0), the samples
  // otherwise, then the summary with its totals step.
  Next Start();

  const OptionBlockTexts& options() const override { return kBalanceAndAssumptionsOptions; }
  int number() const override { return 3; }
  // The totals step, the summary screen and the option block.
  Next SummaryStart() override;
  // An option answer sent back to the summary: totals step included.
  Next SummaryAgain() override { return SummaryStart(); }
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

 private:
  Program& program_;
  ModuleLoop& loop_;
  DeskaFigures& f_;
  std::function<bool()> write_shared_files_;
};

}  // namespace kovex
