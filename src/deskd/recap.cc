// The recap module.
#include "deskd/recap.h"

#include <string>

#include "deskd/deskd_program.h"
#include "deskd/deskd_texts.h"
#include "deskd/recap_summary.h"

namespace kovex {

namespace {

// Shows or prints the recap and decides where the program goes next. Summary takes the samples in
// demonstration mode and gathered figures otherwise, draws these option lines itself and turns the
// answer into the next step. PrintPage gathers the figures again, so it does not rely on the
// screen.
const OptionBlockTexts kRecapOptions{79,
                                     {"OPTIONS:              2. Print Detailed Illustration",
                                      "--------              3. Exit to MAIN MENU",
                                      ""}};

constexpr const char* kRecapPromptContinue = "Type OPTION# Desired or Just Press Return to Continue:.... ";
constexpr const char* kRecapPromptMenu = "Type OPTION# Desired or Just Return for SUBJECTS MENU:... ";

}  // namespace

const OptionBlockTexts& RecapModule::options() const { return kRecapOptions; }

Next RecapModule::Summary() {
  DeskdProgram& p = program_;
  Console& con = p.con;
  ShowRecap(p, Demonstration(p.ctl) ? SampleRecap() : GatherRecap(p.store, p.state));
  const std::string rule(static_cast<size_t>(kRecapOptions.rule_length), '-');
  con.PrintLine(rule);
  con.PrintLine(kRecapOptions.lines[0]);
  con.PrintLine(kRecapOptions.lines[1]);
  con.PrintLine(rule);
  const float answer = con.ReadReal(Is(p.ctl.run_mode(), 1) ? kRecapPromptContinue : kRecapPromptMenu);
  // The step holds a pointer to this module, which therefore has to outlive it.
  if (Is(answer, 2)) return [this] { return program_.loop.PrintDialog(*this); };
  if (Is(answer, 3)) return p.ExitToMainMenu();
  // Any answer other than 2 or 3 ends up here, 1 included.
  return Continue();
}

Next RecapModule::Continue() {
  DeskdProgram& p = program_;
  p.con.Clear();
  // Run mode 1 is tested here as it is for the prompt, so the text shown matches where Return
  // leads.
  if (Is(p.ctl.run_mode(), 1)) return p.ReturnToMainMenu();
  return p.SubjectsMenu();
}

void RecapModule::PrintPage(Printer& printer) {
  const DeskdProgram& p = program_;
  PrintRecap(printer, p.ctl, Demonstration(p.ctl) ? SampleRecap() : GatherRecap(p.store, p.state));
}

}  // namespace kovex
