// The module option loop, the save sequence and the print dialog.
#include "common/module_loop.h"

#include "common/module_registry.h"

namespace kovex {

namespace {

constexpr const char* kPromptContinue =
    "Type OPTION# Desired or Just Press Return to Continue (Saves New Data):.... ";
constexpr const char* kPrintingMessage = "--------- PRINTING IN PROCESS, WAIT FOR NEW SCREEN ---------";

}  // namespace

std::string ModuleTitleText(int module, float mode_flag) {
  return ModuleTitle(module) + (Is(mode_flag, 4) ? " - REGULAR MODE" : " - DEMONSTRATION MODE");
}

void ModuleTitleLineNoClear(Console& con, int module, const ControlRecord& ctl) {
  con.Rule();
  con.PrintLine(ModuleTitleText(module, ctl.mode_flag()));
  con.Rule();
}

void ModuleTitleLine(Console& con, int module, const ControlRecord& ctl) {
  con.Clear();
  ModuleTitleLineNoClear(con, module, ctl);
}

bool ReeditRequested(Console& con, const char* confirmation_text) {
  return Is(con.ReadReal(confirmation_text), 1);
}

Next ModuleLoop::OptionBlock(PlanningModule& module) {
  Console& con = program_.con;
  const ProgramProfile& profile = program_.profile();
  const OptionBlockTexts& t = module.options();
  const std::string rule(static_cast<size_t>(t.rule_length), '-');
  con.PrintLine(rule);
  for (const char* line : t.lines) con.PrintLine(line);
  con.PrintLine(rule);
  // The two prompts differ in type or lifetime, so the reference holds a string that lives to the
  // end of this function either way.
  const std::string& prompt = Is(program_.ctl.run_mode(), 1) ? kPromptContinue : profile.option_prompt_for_menu;
  float answer = con.ReadReal(prompt);
  if (profile.clears_after_option_answer) con.Clear();
  return Route(module, answer);
}

// Options 1 and 2 are returned as deferred steps that hold bare pointers to the module and this
// loop, so both must outlive the flow. Option 3 leaves without touching Save. Whatever matches
// none of the three, such as 0, 7, -1 or 1.5, falls through to the save path.
Next ModuleLoop::Route(PlanningModule& module, float answer) {
  PlanningModule* m = &module;
  if (Is(answer, 1)) return [m] { return m->EntryPages(); };
  if (Is(answer, 2)) return [this, m] { return PrintDialog(*m); };
  if (Is(answer, 3)) return program_.ExitToMainMenu();
  return SaveAndContinue(module, answer);
}

// Runs the steps in profile order and stops at the first failed write; files written by earlier
// steps stay written. With mode flag 4 both kinds of step run, with -1 only those not asking for a
// flag above zero, and with 0 none, which still counts as success.
bool ModuleLoop::Save(PlanningModule& module) {
  Console& con = program_.con;
  const float mode = program_.ctl.mode_flag();
  for (const SaveStep& step : program_.profile().save_sequence) {
    const bool runs = step.when == SaveStep::When::kModeFlagAboveZero ? mode > 0 : mode != 0;
    // A skipped step may still blank the screen, but it shows no message and writes nothing.
    if (step.clears_when_skipped || runs) con.Clear();
    if (!runs) continue;
    con.EmptyLines(3);
    con.PrintLine(step.message);
    const bool saved =
        step.files == SaveStep::Files::kModuleFiles ? module.SaveModuleFiles() : module.SaveSharedFiles();
    if (!saved) return false;
  }
  return true;
}

// Saves, then picks the next screen from the selected module and the answer. In run mode 1,
// leaving module 6 selects 7 and goes to the dispatch whatever the answer was. In another run mode
// with 6 still selected, 0 leads to the subjects menu and 7 back to the summary.
Next ModuleLoop::SaveAndContinue(PlanningModule& module, float answer) {
  ControlRecord& ctl = program_.ctl;
  const bool before = program_.profile().selects_next_module_before_saving;
  const int next = NextModule(module.number());
  const float selected_before = ctl.selected_module();
  PlanningModule* m = &module;

  if (before && Is(ctl.run_mode(), 1)) ctl.selected_module() = static_cast<float>(next);
  if (!Save(module)) {
    // When the next module was selected before saving, a failure must put the old number back, or
    // the control record would point past a module whose data was not written.
    ctl.selected_module() = selected_before;
    return [m] { return m->SummaryAgain(); };
  }
  if (!before && Is(ctl.run_mode(), 1)) ctl.selected_module() = static_cast<float>(next);

  Program* p = &program_;
  // This compares the selection, not the run mode, so it must come after both places that may
  // change it.
  if (Is(ctl.selected_module(), next)) return [p] { return p->ModuleDispatch(); };
  if (answer == 0) return [p] { return p->SubjectsMenu(); };
  return [m] { return m->SummaryAgain(); };
}

Next ModuleLoop::PrintDialog(PlanningModule& module) {
  Console& con = program_.con;
  const ControlRecord& ctl = program_.ctl;
  const ProgramProfile& profile = program_.profile();
  con.Clear();
  // A profile value of 0 means the dialog carries the module's own title.
  const int title = profile.print_dialog_title_module != 0 ? profile.print_dialog_title_module : module.number();
  ModuleTitleLineNoClear(con, title, ctl);
  con.PrintLine("MODULE PRINT ILLUSTRATION ITEMS:");
  con.PrintLine("--------------------------------");
  con.PrintLine();
  con.Print("            PRINTER SET-UP FOR: ");
  con.PrintLine(PrinterTypeText(ctl.printer_type()));
  con.PrintLine("            (Can Change at MAIN UTILITIES MENU Option #3)");
  con.PrintLine();
  con.PrintLine("            WILL PRINT CURRENT SITUATION ILLUSTRATION");
  con.PrintLine();
  con.PrintLine("            This Illustration is One Page");
  con.PrintLine();
  con.PrintLine("            (To CANCEL this PRINT - Type 1 & Press Return)");
  con.PrintLine();
  con.PrintLine(std::string(static_cast<size_t>(profile.print_dialog_rule_length), '-'));
  float ready = con.ReadReal(" - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION - ");
  // Cleared before the answer is tested, so the cancelled path and the printing message both start
  // on a blank screen.
  con.Clear();
  PlanningModule* m = &module;
  if (Is(ready, 1)) return [m] { return m->AfterPrintCancelled(); };
  con.EmptyLines(3);
  con.PrintLine(kPrintingMessage);
  con.printer().StartPrintout(profile.name, module.number());
  module.PrintPage(con.printer());
  // The printout is closed before the error is taken below, so the check comes after the whole
  // page. Even a failed printout goes on to AfterPrinting once the user has been told.
  con.printer().EndPrintout();
  // A printout that failed (a full disk, a printer that is not there) says so
  // and waits, as a failed save does, instead of passing for printed.
  if (Status printed = con.device().TakePrinterError(); !printed.ok())
    ShowFailureAndWait(con, printed.error(), "The illustration was not printed in full.");
  return [m] { return m->AfterPrinting(); };
}

}  // namespace kovex
