// DESKC's profile and start-up.
#include "deskc/deskc_program.h"

#include "common/one_module_program.h"
#include "deskc/retirement_module.h"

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

Outcome RunDeskc(Console& con, DataStore& store) {
  return RunOneModuleProgram<RetirementModule>(con, store, DeskcProfile());
}

}  // namespace kovex
