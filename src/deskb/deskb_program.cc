// DESKB's profile and start-up.
#include "deskb/deskb_program.h"

#include "deskb/education_entry.h"

namespace kovex {

ProgramProfile DeskbProfile() {
  ProgramProfile p = PlanningProgramProfile("DESKB");
  // KVX5.DAT and the shared planning summary files under one message.
  p.save_sequence = {
      {SaveStep::When::kModeFlagAboveZero, false, "   ---- Saving Data to Data Files - Wait for Menu Screen  ----",
       SaveStep::Files::kModuleFiles},
  };
  return p;
}

namespace {

ProgramProfile WithSteps(DeskbProgram& program) {
  ProgramProfile p = DeskbProfile();
  p.steps.own_module = [&program] { return program.education.Resume(); };
  return p;
}

}  // namespace

DeskbProgram::DeskbProgram(Console& c, DataStore& s)
    : Program(c, s, WithSteps(*this)), loop(*this), education(*this, loop) {}

Next DeskbProgram::Start() {
  ReadControlRecord();
  if (Is(ctl.selected_module(), kEducationModule)) return education.Start();
  return SubjectsMenu();
}

Outcome RunDeskb(Console& con, DataStore& store) {
  DeskbProgram program(con, store);
  return RunFlow(program.Start());
}

}  // namespace kovex
