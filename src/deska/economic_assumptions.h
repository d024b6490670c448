// Module 4, the economic assumptions: the summary screen with the actual and
// after-tax rates, and its part in the module option loop. The assumptions
// have no file of their own: the save writes the shared planning summary
// files.
#pragma once

#include <functional>

#include "common/module_loop.h"
#include "deska/deska_figures.h"
#include "deska/page_texts.h"

namespace kovex {

class EconomicAssumptionsModule : public PlanningModule {
 public:
  // `write_shared_files` writes DESKA's shared planning summary files: false
  // when a write failed (the failure has been shown by then).
  EconomicAssumptionsModule(Program& program, ModuleLoop& loop, DeskaFigures& figures,
                            std::function<bool()> write_shared_files)
      : program_(program), loop_(loop), f_(figures), write_shared_files_(std::move(write_shared_files)) {}

  // The summary from its start.
  Next Start() { return SummaryStart(); }

  const OptionBlockTexts& options() const override { return kBalanceAndAssumptionsOptions; }
  int number() const override { return 4; }
  // The samples in demonstration mode, the actual and after-tax rates
  // recomputed, the screen and the option block.
  Next SummaryStart() override;
  Next SummaryAgain() override { return SummaryStart(); }
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  Next AfterPrintCancelled() override { return SummaryStart(); }
  bool SaveModuleFiles() override { return write_shared_files_(); }

 private:
  Program& program_;
  ModuleLoop& loop_;
  DeskaFigures& f_;
  std::function<bool()> write_shared_files_;
};

}  // namespace kovex
