// The DESKC frame: start-up, set-up and missing-assumptions screens, saving.
#include "deskc/deskc_program.h"

#include "common/answers.h"
#include "common/shared_files.h"
#include "deskc/retirement_entry.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_summary.h"

namespace kovex {

DeskcProgram::DeskcProgram(Console& c, DataStore& s) : Program(c, s, Family::kDeskc), loop_(*this) {}

Next DeskcProgram::Start() {
  ReadControlRecord();
  if (ctl.selected_module() == 6) return ModuleStart();
  return SubjectsMenu();
}

Next DeskcProgram::OwnModule() {
  // Chosen again at this program's subjects menu: the figures in memory, not
  // reloaded or computed again. When the module has not run yet in this
  // program (it was started for its subjects menu), it starts as usual, so
  // that a save never writes figures that were never loaded.
  if (!module_started_) return ModuleStart();
  return Summary();
}

Next DeskcProgram::ModuleStart() {
  module_started_ = true;
  if (ctl.mode_flag() != 0) LoadRetirement(store, state);
  const RetirementFigures& f = state.fig;
  if (f.AGE1 == 0) return SetupInstructions();
  if (f.yield_rate == 0 || f.inflation == 0) return MissingAssumptions();
  return ComputeAndSummary();
}

Next DeskcProgram::SetupInstructions() {
  TitleLine();
  con.Rule();
  con.PrintLine("RETIREMENT PLANNING MODULE SET-UP INSTRUCTIONS");
  con.PrintLine("----------------------------------------------");
  con.PrintLine();
  if (Demonstration()) {
    con.PrintLine("              //This Option will appear on initial set-up or if you had");
    con.PrintLine("                previously bypassed this module. Not Available in Demo Mode//");
    con.PrintLine();
  }
  con.PrintLine("              NOTE: If you wish to bypass this module because you");
  state.retirement_bypass_answer = con.ReadReal("                    are already retired, Type 1 & Press Return:.. ");
  con.PrintLine();
  if (ctl.mode_flag() == 0) return MissingAssumptions();
  if (state.retirement_bypass_answer == 1) return loop_.SaveAndContinue(*this, 0);
  const RetirementFigures& f = state.fig;
  if (f.yield_rate <= 0 || f.inflation <= 0) return MissingAssumptions();
  return ComputeAndSummary();
}

Next DeskcProgram::MissingAssumptions() {
  RetirementFigures& f = state.fig;
  for (;;) {
    ModuleTitleLine(con, 6, ctl);
    con.PrintLine("NOTE: For This Module to Compute Correctly, You Need to at least have the");
    con.PrintLine("      Data for Economic Assumptions (Module#4) Before Using this Module.");
    if (Demonstration()) con.PrintLine("      //If you did not do this, the following items would appear//");
    con.PrintLine("      Since the Necessary Data is Not Present, You May Input it Now or,");
    con.PrintLine("      If You Need the Instructions, Press Return Until Modules Menu,");
    con.PrintLine("      Choose Module#4, Input Required Data and then Return to This Module.");
    con.PrintLine();
    con.PrintLine("ECONOMIC ASSUMPTIONS");
    con.PrintLine("--------------------");
    if (ctl.mode_flag() != 0) con.PrintLine();
    con.Print("F(1)  Current Before-Tax  Yield Rate:............. % ");
    con.PictureLine(f.yield_rate, "##.##");
    ApplyAnswerOrDefault(con.ReadReal("      New Rate  (Press Return for 8%):............ % "), 8, f.yield_rate);
    con.PrintLine();
    con.Print("F(2)  Current Annual Inflation Rate:.............. % ");
    con.PictureLine(f.inflation, "##.##");
    ApplyAnswerOrDefault(con.ReadReal("      New Rate  (Press Return for 5%):............ % "), 5, f.inflation);
    con.PrintLine();
    con.Print("F(3)  Current Marginal Tax Bracket:............... %");
    con.PictureLine(f.tax_bracket, "###.##");
    ApplyAnswerOrDefault(con.ReadReal("      New Rate  (Press Return for 25%):........... % "), 25, f.tax_bracket);
    con.PrintLine();
    if (Demonstration()) {
      con.PrintLine("      //For Demo we will use 10%, 5% and 35% respectively//");
    } else {
      con.PrintLine();
    }
    if (f.yield_rate <= 0) f.yield_rate = 0.00001f;
    if (f.tax_bracket <= 0) f.tax_bracket = 0.00001f;
    f.after_tax_rate = StoreReal((1 - static_cast<double>(f.tax_bracket) / 100) * f.yield_rate);
    con.Rule();
    if (!ReeditRequested(con, Confirmation::kDeskcAssumptions)) break;
  }
  return ComputeAndSummary();
}

Next DeskcProgram::ComputeAndSummary() {
  ComputeRetirement(state.fig);
  return Summary();
}

Next DeskcProgram::Summary() {
  ShowRetirementSummary(*this, state);
  return loop_.OptionBlock(*this);
}

Next DeskcProgram::EntryPages() {
  RunRetirementEntry(con, ctl, state);
  con.Clear();
  con.EmptyLines(3);
  con.PrintLine("COMPUTING - WAIT FOR MENU OPTIONS SCREEN");
  if (ctl.mode_flag() != 0) ComputeRetirement(state.fig);
  return [this] { return Summary(); };
}

void DeskcProgram::PrintPage(Printer& printer) { PrintRetirementAnalysis(printer, ctl, state); }

bool DeskcProgram::SaveSharedFiles() {
  PutSharedFigures(state);
  return WriteSharedFilesOrWarn(con, store, state.shared);
}

bool DeskcProgram::Save() {
  return WriteOrWarn(con, store, kRetirementFile, EncodeRetirement(state.fig, state.file));
}

Outcome RunDeskc(Console& con, DataStore& store) {
  DeskcProgram program(con, store);
  return RunFlow(program.Start());
}

}  // namespace kovex
