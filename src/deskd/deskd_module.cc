// The steps DESKD's modules 7, 8 and 9 share.
#include "deskd/deskd_module.h"

#include "common/data_store.h"
#include "common/missing_assumptions.h"
#include "common/shared_files.h"
#include "deskd/deskd_program.h"
#include "deskd/deskd_texts.h"

namespace kovex {

const OptionBlockTexts& DeskdModule::options() const { return kPlanningProgramOptions; }

// The flag is set before the screen is shown, so the question comes at most once a run, whichever
// module is first. Rates typed there are kept in the state and marked as entered.
Next DeskdModule::Start() {
  DeskdProgram& p = program_;
  DeskdState& s = p.state;
  if (!p.assumptions_checked && !Demonstration(p.ctl)) {
    p.assumptions_checked = true;
    const EconomicRates now = AsEconomicRates(s.rates);
    if (AssumptionsMissing(now)) {
      s.rates = FromEconomicRates(EnterMissingAssumptions(p.con, p.ctl, number(), now));
      s.rates_entered = true;
    }
  }
  return Summary();
}

Next DeskdModule::Summary() {
  DeskdProgram& p = program_;
  if (Demonstration(p.ctl)) {
    p.state.rates = SampleRates();
    PutSamples(p.state);
  }
  ShowSummary();
  return p.loop.OptionBlock(*this);
}

// Returns the summary as the next step instead of calling it; the step holds this module's
// address, so the module must outlive the flow.
Next DeskdModule::EntryPages() {
  RunEntryPages();
  return [this] { return Summary(); };
}

// Rates and result go into the shared records before these are written. If that write fails, the
// module's own file is not attempted.
bool DeskdModule::SaveModuleFiles() {
  DeskdProgram& p = program_;
  DeskdState& s = p.state;
  PutRates(s);
  PutSharedResult(s);
  return WriteSharedFilesOrWarn(p.con, p.store, s.shared) &&
         WriteOrWarn(p.con, p.store, OwnFile().name, OwnRecord(s));
}

}  // namespace kovex
