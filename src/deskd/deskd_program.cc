// DESKD's profile and start-up.
#include "deskd/deskd_program.h"

#include "deskd/deskd_state.h"

namespace kovex {

ProgramProfile DeskdProfile() {
  ProgramProfile p = PlanningProgramProfile("DESKD");
  // One message over both saves: the shared planning summary files, then the
  // module's own file.
  p.save_sequence = {{SaveStep::When::kModeFlagAboveZero, false,
                      "  ----  Saving Data to Data Files - Wait for Menu Screen  ----", SaveStep::Files::kModuleFiles}};
  return p;
}

DeskdProgram::DeskdProgram(Console& c, DataStore& s) : Program(c, s, DeskdProfile()), loop(*this) {
  steps.own_module = [this] { return OwnModuleStep(); };
}

// The control record comes first, since the mode and the selected module are both read from it.
// Demonstration mode loads no figures here.
Next DeskdProgram::Start() {
  ReadControlRecord();
  if (ctl.mode_flag() > 0) LoadDeskd(store, state);
  if (HoldsHere(ctl.selected_module())) return OwnModuleStep();
  return SubjectsMenu();
}

// Matches modules 7 to 9 by number; whatever is left goes to the recap, so Start checks HoldsHere
// before coming here.
Next DeskdProgram::OwnModuleStep() {
  const float m = ctl.selected_module();
  DeskdModule* const modules[] = {&capital_needs, &income_protection, &tax_inflation};
  for (DeskdModule* module : modules)
    if (Is(m, module->number())) return module->Start();
  return recap.Start();
}

// The program object stays alive until RunFlow returns, as the steps refer to it and its modules.
Outcome RunDeskd(Console& con, DataStore& store) {
  DeskdProgram program(con, store);
  return RunFlow(program.Start());
}

}  // namespace kovex
