// The option loop every planning module follows: its summary screen ends in
// the option block; the option answer leads to the entry pages, the print
// dialog, the way back to the main menu or the save step and the next
// screen; every entry page ends in the confirmation prompt. One copy serves
// DESKA's modules 2, 3 and 4 and DESKC's module 6; the pieces that differ
// per module (summary screen, entry pages, printed page, files) plug in
// through ModulePages, and what differs per program is decided by the
// program's Family.
#pragma once

#include <string>

#include "common/console.h"
#include "common/control_record.h"
#include "common/flow.h"
#include "common/program.h"

namespace kovex {

// Module title line texts: REGULAR MODE only when the mode flag is 4.
// `module` is 2, 3, 4 or 6.
std::string ModuleTitleText(int module, float mode_flag);
// Clear the screen, dashed rule, module title text, dashed rule.
void ModuleTitleLine(Console& con, int module, const ControlRecord& ctl);
// The same three lines without clearing the screen first.
void ModuleTitleLineNoClear(Console& con, int module, const ControlRecord& ctl);

// The module that follows in a total analysis: 2->3, 3->4, 4->5, 6->7.
int NextModule(int module);

// The texts of the confirmation prompt at the foot of an entry page.
enum class Confirmation {
  kDeska,               // DESKA modules 2 and 4, module 3 but its first page
  kDeskaBalanceFirst,   // DESKA module 3, first page (two trailing blanks)
  kDeskcRetirement,     // DESKC retirement entry pages
  kDeskcAssumptions,    // DESKC economic assumptions page
};
const char* ConfirmationText(Confirmation which);
// Prompts with the text and reads the confirmation answer. True when the
// page is to be shown again (answer 1); any other answer accepts it.
bool ReeditRequested(Console& con, Confirmation which);

// What the loop needs from one module. The screen functions return the step
// to run next (as every screen does); the loop hands them on as deferred
// steps, so going round the loop never deepens the stack.
class ModulePages {
 public:
  virtual ~ModulePages() = default;

  virtual int module() const = 0;  // 2, 3, 4 or 6
  // The summary screen entered from its start (what it reloads or recomputes
  // is the module's business); it ends in ModuleLoop::OptionBlock.
  virtual Next SummaryStart() = 0;
  // The summary screen from the figures as they stand.
  virtual Next SummaryAgain() = 0;
  // Option 1: the first entry page; after the last one the module goes back
  // to its summary itself.
  virtual Next EntryPages() = 0;
  // The printed page, line by line to the printer.
  virtual void PrintPage(Printer& printer) = 0;
  // After the printed page: module 2's summary start by default.
  virtual Next AfterPrinting() { return SummaryStart(); }
  // After the print is cancelled with 1: the summary as it stands by default.
  virtual Next AfterPrintCancelled() { return SummaryAgain(); }
  // The module's own files (called in regular mode only). False when a write
  // failed; the failure has been shown to the user by then.
  virtual bool Save() = 0;
  // DESKC: the shared planning summary files, written before its own file.
  virtual bool SaveSharedFiles() { return true; }
};

class ModuleLoop {
 public:
  explicit ModuleLoop(Program& program) : program_(program) {}

  // Printed directly under the summary screen: rule, the module's three
  // option lines, rule, the prompt by run mode; reads the option answer
  // (DESKA then clears the screen) and routes it.
  Next OptionBlock(ModulePages& pages);
  // The decision on the option answer, in the program's order.
  Next Route(ModulePages& pages, float option_answer);
  // Return (or an option other than 1, 2, 3): save in regular mode, then the
  // next module in a total analysis, the subjects menu for 0, else the
  // summary again. A save that failed leaves the run where it was and shows
  // the summary again, so that nothing unsaved is taken as saved. DESKC's
  // bypass answer enters here with the answer 0.
  Next SaveAndContinue(ModulePages& pages, float option_answer);
  // The print dialog; ends in the printed page or, cancelled, the summary.
  Next PrintDialog(ModulePages& pages);

  // The printer text of the dialog by printer type.
  static const char* PrinterText(float printer_type);

 private:
  bool IsDeskc() const { return program_.settings().family == Family::kDeskc; }
  Program& program_;
};

}  // namespace kovex
