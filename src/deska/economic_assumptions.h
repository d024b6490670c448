// Module 4, the economic assumptions: the summary screen with the actual and
// after-tax rates, and its part in the module option loop. The assumptions
// have no file of their own: the save writes the shared planning summary
// files.
#pragma once

#include <functional>

#include "common/module_loop.h"
#include "deska/page_texts.h"
#include "deska/economic_assumptions_figures.h"

namespace kovex {

class EconomicAssumptionsModule : public PlanningModule {
 public:
  // `write_shared_files` is DESKA's `write shared files`: false when a write
  // failed (the failure has been shown by then).
  EconomicAssumptionsModule(Program& program, ModuleLoop& loop, EconomicAssumptions figures,
                            std::function<bool()> write_shared_files)
      : program_(program), loop_(loop), econ_(figures), write_shared_files_(std::move(write_shared_files)) {}

  // `module 4 start`: the summary from its start.
  Next Start() { return SummaryStart(); }

  const OptionBlockTexts& options() const override { return kBalanceAndAssumptionsOptions; }
  int number() const override { return 4; }
  // `module 4 summary`: the samples in demonstration mode, the actual and
  // after-tax rates recomputed, the screen and the option block.
  Next SummaryStart() override;
  Next SummaryAgain() override { return SummaryStart(); }
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  Next AfterPrintCancelled() override { return SummaryStart(); }
  bool SaveModuleFiles() override { return write_shared_files_(); }

 private:
  Program& program_;
  ModuleLoop& loop_;
  EconomicAssumptions econ_;
  std::function<bool()> write_shared_files_;
};

// `load sample assumptions`: with mode flag 0 or less, the demonstration
// values of every figure of the view.
void LoadSampleAssumptions(float mode_flag, const EconomicAssumptions& econ);

}  // namespace kovex
