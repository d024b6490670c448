// What DESKD's modules 7, 8 and 9 share: the program they run in (its
// memory and its option loop), the missing-assumptions screen before the
// first of them a run shows, the samples of demonstration mode before each
// summary, and a save that writes the shared planning summary files, then
// the module's own file. Each module supplies its own parts.
#pragma once

#include "common/fields.h"
#include "common/flow.h"
#include "common/module_loop.h"
#include "deskd/deskd_state.h"

namespace kovex {

class DeskdProgram;

class DeskdModule : public PlanningModule {
 public:
  explicit DeskdModule(DeskdProgram& program) : program_(program) {}

  // Before the first of these modules a run shows, the missing-assumptions
  // screen when the yield or the inflation rate is 0 (regular mode); then
  // the summary.
  Next Start();

  const OptionBlockTexts& options() const override;
  Next SummaryStart() override { return Summary(); }
  Next EntryPages() override;
  // The shared planning summary files (the rates, and what the module puts
  // into them from its result as it stands), then the module's own file.
  bool SaveModuleFiles() override;

 protected:
  DeskdProgram& program_;

 private:
  // Demonstration mode: the module's samples in place of what was there
  // (the sample rates are put by then).
  virtual void PutSamples(DeskdState& s) const = 0;
  // The summary screen above the option block.
  virtual void ShowSummary() = 0;
  virtual void RunEntryPages() = 0;
  // The module's result into the shared records before they are written.
  virtual void PutSharedResult(DeskdState&) const {}
  // The module's own file and its record.
  virtual const RecordFile& OwnFile() const = 0;
  virtual Record OwnRecord(const DeskdState& s) const = 0;

  // The samples in demonstration mode, the summary and the option block.
  Next Summary();
};

}  // namespace kovex
