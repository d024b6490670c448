// DESKC's profile and start-up.
#include "deskc/deskc_program.h"

namespace kovex {

ProgramProfile DeskcProfile() {
  ProgramProfile p = PlanningProgramProfile("DESKC");
  // The shared planning summary files first, then KVX6.DAT, each under its
  // own message; the second screen is cleared in every mode.
  p.selects_next_module_before_saving = true;
  p.save_sequence = {
      {SaveStep::When::kModeFlagAboveZero, false, "   ---- Saving Data to Data Files - Wait for Menu Screen  ----",
       SaveStep::Files::kSharedFiles},
      {SaveStep::When::kModeFlagNotZero, true, "  ----  Saving Data to Data Files - Wait for Menu Screen  ----",
       SaveStep::Files::kModuleFiles},
  };
  p.print_dialog_rule_length = 78;
  return p;
}

namespace {

ProgramProfile WithSteps(DeskcProgram& program) {
  ProgramProfile p = DeskcProfile();
  p.steps.own_module = [&program] { return program.retirement.Resume(); };
  return p;
}

}  // namespace

DeskcProgram::DeskcProgram(Console& c, DataStore& s)
    : Program(c, s, WithSteps(*this)), loop(*this), retirement(*this, loop) {}

Next DeskcProgram::Start() {
  ReadControlRecord();
  if (Is(ctl.selected_module(), retirement.number())) return retirement.Start();
  return SubjectsMenu();
}

Outcome RunDeskc(Console& con, DataStore& store) {
  DeskcProgram program(con, store);
  return RunFlow(program.Start());
}

}  // namespace kovex
