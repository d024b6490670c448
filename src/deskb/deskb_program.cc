// DESKB's profile and start-up.
#include "deskb/deskb_program.h"

#include "common/one_module_program.h"
#include "deskb/education_module.h"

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

Outcome RunDeskb(Console& con, DataStore& store) {
  return RunOneModuleProgram<EducationModule>(con, store, DeskbProfile());
}

}  // namespace kovex
