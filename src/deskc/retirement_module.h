// Module 6, retirement planning, as the option loop drives it: its start
// (the files, the set-up instructions and missing-assumptions screens), the
// computation and summary, the entry pages, the printed analysis and its
// save (the shared planning summary files, then KVX6.DAT).
#pragma once

#include "common/module_loop.h"
#include "common/module_registry.h"
#include "common/program.h"
#include "deskc/retirement_state.h"

namespace kovex {

class RetirementModule : public PlanningModule {
 public:
  RetirementModule(Program& program, ModuleLoop& loop) : program_(program), loop_(loop) {}

  // The module from its start: its figures loaded in regular mode, then the
  // set-up instructions, the missing assumptions or the summary.
  Next Start();
  // Chosen again at the program's subjects menu: the summary from the
  // figures in memory, not reloaded or computed again. When the module has
  // not run yet in this program (it was started for its subjects menu), it
  // starts as usual, so that a save never writes figures never loaded.
  Next Resume();

  RetirementState state;

  int number() const override { return kRetirementModule; }
  const OptionBlockTexts& options() const override { return kPlanningProgramOptions; }
  // The summary from the figures in memory, each time.
  Next SummaryStart() override { return Summary(); }
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  bool SaveModuleFiles() override;
  bool SaveSharedFiles() override;

 private:
  Next SetupInstructions();
  Next MissingAssumptions();
  Next ComputeAndSummary();
  Next Summary();
  bool Demonstration() const { return program_.ctl.mode_flag() <= 0; }

  Program& program_;
  ModuleLoop& loop_;
  bool started_ = false;
};

}  // namespace kovex
