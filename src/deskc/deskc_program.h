// Planning program DESKC: module 6, retirement planning. The program frame:
// start-up routing on the selected module, loading of the shared planning
// summary files and KVX6.DAT, the set-up instructions and missing-assumptions
// screens, and the option loop that leads to data entry, the summary, the
// printed analysis, saving and the hand-over to other programs.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/module_loop.h"
#include "common/program.h"
#include "deskc/retirement_state.h"

namespace kovex {

class DeskcProgram : public Program, public ModulePages {
 public:
  DeskcProgram(Console& con, DataStore& store);

  // Reads the control record, then module 6 or the subjects menu.
  Next Start();

  RetirementState state;

  // The module's pieces for the option loop.
  int module() const override { return 6; }
  Next SummaryStart() override { return Summary(); }
  Next SummaryAgain() override { return Summary(); }
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  Next AfterPrinting() override { return Summary(); }
  bool Save() override;
  bool SaveSharedFiles() override;

 protected:
  Next OwnModule() override;

 private:
  Next ModuleStart();
  Next SetupInstructions();
  Next MissingAssumptions();
  Next ComputeAndSummary();
  Next Summary();
  bool Demonstration() const { return ctl.mode_flag() <= 0; }

  ModuleLoop loop_;
  bool module_started_ = false;
};

// The whole program's flow, as main runs it.
Outcome RunDeskc(Console& con, DataStore& store);

}  // namespace kovex
