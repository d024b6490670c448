// Module 6: start-up screens, summary, entry and saving.
#include "deskc/retirement_module.h"

#include "common/missing_assumptions.h"
#include "common/shared_files.h"
#include "deskc/retirement_entry.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_summary.h"

namespace kovex {

// Chooses the first screen from the figures. No current age means the module was never filled in
// and leads to the set-up instructions; a zero yield or inflation rate leads to the missing
// assumptions; otherwise the figures are computed and shown.
Next RetirementModule::Start() {
  // Set before any screen runs, so a later Resume shows the figures in memory and doesn't load the
  // files over them.
  started_ = true;
  if (program_.ctl.mode_flag() != 0) LoadRetirement(program_.store, state);
  const RetirementFigures& f = state.fig;
  if (f.current_age == 0) return SetupInstructions();
  if (f.yield_rate == 0 || f.inflation == 0) return MissingAssumptions();
  return ComputeAndSummary();
}

Next RetirementModule::Resume() {
  if (!started_) return Start();
  return Summary();
}

Next RetirementModule::SetupInstructions() {
  Console& con = program_.con;
  program_.TitleAndHeading("RETIREMENT PLANNING MODULE SET-UP INSTRUCTIONS");
  con.PrintLine();
  if (Demonstration()) {
    con.PrintLine("              //This Option will appear on initial set-up or if you had");
    con.PrintLine("                previously bypassed this module. Not Available in Demo Mode//");
    con.PrintLine();
  }
  con.PrintLine("              NOTE: If you wish to bypass this module because you");
  state.retirement_bypass_answer = con.ReadReal("                    are already retired, Type 1 & Press Return:.. ");
  con.PrintLine();
  // Tested before the bypass answer, so with mode flag 0 a typed 1 has no effect and nothing is
  // saved from here.
  if (program_.ctl.mode_flag() == 0) return MissingAssumptions();
  // Leaves without computing. The answer is held in state and reaches the shared records through
  // SaveSharedFiles.
  if (Is(state.retirement_bypass_answer, 1)) return loop_.SaveAndContinue(*this, 0);
  const RetirementFigures& f = state.fig;
  if (f.yield_rate <= 0 || f.inflation <= 0) return MissingAssumptions();
  return ComputeAndSummary();
}

Next RetirementModule::MissingAssumptions() {
  RetirementFigures& f = state.fig;
  // All four rates go in as they stand and all four are taken back, so the rates must be copied
  // before the computation that uses them.
  const EconomicRates r = EnterMissingAssumptions(program_.con, program_.ctl, number(),
                                                  {f.yield_rate, f.inflation, f.tax_bracket, f.after_tax_rate});
  f.yield_rate = r.yield_rate;
  f.inflation = r.inflation;
  f.tax_bracket = r.tax_bracket;
  f.after_tax_rate = r.after_tax_rate;
  return ComputeAndSummary();
}

// The only way to the summary that computes first. Summary itself doesn't, so showing it again
// leaves the figures alone.
Next RetirementModule::ComputeAndSummary() {
  ComputeRetirement(state.fig);
  return Summary();
}

Next RetirementModule::Summary() {
  PrepareRetirementSummary(program_.ctl, state);
  ShowRetirementSummary(program_, state.fig);
  return loop_.OptionBlock(*this);
}

Next RetirementModule::EntryPages() {
  Console& con = program_.con;
  RunRetirementEntry(con, program_.ctl, state);
  con.Clear();
  con.EmptyLines(3);
  con.PrintLine("COMPUTING - WAIT FOR MENU OPTIONS SCREEN");
  // With mode flag 0 the figures are not computed again after entry.
  if (program_.ctl.mode_flag() != 0) ComputeRetirement(state.fig);
  // The summary is handed back as the next step, not run here. The step holds this, so the module
  // must outlive it.
  return [this] { return Summary(); };
}

void RetirementModule::PrintPage(Printer& printer) { PrintRetirementAnalysis(printer, program_.ctl, state.fig); }

bool RetirementModule::SaveSharedFiles() {
  // Must come before the write: it copies the edited figures into state.shared, which otherwise
  // still holds the values as loaded.
  PutSharedFigures(state);
  return WriteSharedFilesOrWarn(program_.con, program_.store, state.shared);
}

bool RetirementModule::SaveModuleFiles() {
  // state.file goes along so that the reserved field and the current-age answer are written back
  // with the figures.
  return WriteOrWarn(program_.con, program_.store, kRetirementFile.name, EncodeRetirement(state.fig, state.file));
}

}  // namespace kovex
