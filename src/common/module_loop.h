// The option loop every planning module follows: its summary screen ends in
// the option block; the option answer leads to the entry pages, the print
// dialog, the way back to the main menu or the save sequence and the next
// screen; every entry page ends in the confirmation prompt. One copy serves
// every module of every program: a module is a PlanningModule object that
// supplies its screens, its printed page and its files, and what differs per
// program (prompts, saving messages, save sequence, print dialog) is read
// from the program's profile.
//
// A new module: a class in its program's folder that implements
// PlanningModule, its row in common/module_registry.h (number, menu line,
// title, program, next module), and a call of its start from the program's
// `steps.own_module`; its summary screen ends in `loop.OptionBlock(*this)`.
#pragma once

#include <string>

#include "common/console.h"
#include "common/control_record.h"
#include "common/flow.h"
#include "common/program.h"

namespace kovex {

// Module title line texts from the registry: REGULAR MODE only when the mode
// flag is 4.
std::string ModuleTitleText(int module, float mode_flag);
// Clear the screen, dashed rule, module title text, dashed rule.
void ModuleTitleLine(Console& con, int module, const ControlRecord& ctl);
// The same three lines without clearing the screen first.
void ModuleTitleLineNoClear(Console& con, int module, const ControlRecord& ctl);

// Prompts with the confirmation text at the foot of an entry page and reads
// the answer. True when the page is to be shown again (answer 1); any other
// answer accepts it.
bool ReeditRequested(Console& con, const char* confirmation_text);

// The three option lines of a module's option block, between two rules.
struct OptionBlockTexts {
  int rule_length;
  const char* lines[3];
};

// The option block of the modules of DESKB, DESKC and DESKD.
inline const OptionBlockTexts kPlanningProgramOptions{79,
                                                      {"OPTIONS:              1. Enter ALL Information",
                                                       "--------              2. Print Detailed Illustration",
                                                       "                      3. Exit to MAIN MENU (Not Saving New Data)"}};

// One planning module, as the option loop drives it. The screen functions
// return the step to run next (as every screen does); the loop hands them on
// as deferred steps, so going round the loop never deepens the stack.
class PlanningModule {
 public:
  virtual ~PlanningModule() = default;

  virtual int number() const = 0;  // its row in the module registry
  virtual const OptionBlockTexts& options() const = 0;
  // The summary screen entered from its start (what it reloads or recomputes
  // is the module's business); it ends in ModuleLoop::OptionBlock.
  virtual Next SummaryStart() = 0;
  // The summary screen from the figures as they stand; by default the same
  // as from its start.
  virtual Next SummaryAgain() { return SummaryStart(); }
  // Option 1: the first entry page; after the last one the module goes back
  // to its summary itself.
  virtual Next EntryPages() = 0;
  // The printed page, line by line to the printer.
  virtual void PrintPage(Printer& printer) = 0;
  // After the printed page: the summary from its start by default.
  virtual Next AfterPrinting() { return SummaryStart(); }
  // After the print is cancelled with 1: the summary as it stands by default.
  virtual Next AfterPrintCancelled() { return SummaryAgain(); }
  // The module's own files, and the shared planning summary files, as the
  // program's save sequence calls them (in regular mode only). False when a
  // write failed; the failure has been shown to the user by then.
  [[nodiscard]] virtual bool SaveModuleFiles() = 0;
  [[nodiscard]] virtual bool SaveSharedFiles() { return true; }
};

class ModuleLoop {
 public:
  explicit ModuleLoop(Program& program) : program_(program) {}

  // Printed directly under the summary screen: rule, the module's three
  // option lines, rule, the prompt by run mode; reads the option answer
  // (cleared after it when the profile says so) and routes it.
  Next OptionBlock(PlanningModule& module);
  // The decision on the option answer.
  Next Route(PlanningModule& module, float option_answer);
  // Return (or an option other than 1, 2, 3): the save sequence in regular
  // mode, then the next module in a total analysis, the subjects menu for 0,
  // else the summary again. A save that failed leaves the run where it was
  // and shows the summary again, so that nothing unsaved is taken as saved.
  // A module that is bypassed enters here with the answer 0.
  Next SaveAndContinue(PlanningModule& module, float option_answer);
  // The print dialog; ends in the printed page or, cancelled, the summary.
  Next PrintDialog(PlanningModule& module);

 private:
  // Runs the profile's save sequence; false when a write failed.
  [[nodiscard]] bool Save(PlanningModule& module);
  Program& program_;
};

}  // namespace kovex
