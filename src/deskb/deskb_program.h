// Planning program DESKB: module 5, education expense planning. It starts in
// module 5 when the control record selects it and at its subjects menu
// otherwise; the module itself is an EducationModule driven by the option
// loop.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/module_loop.h"
#include "common/program.h"
#include "deskb/education_module.h"

namespace kovex {

// DESKB's menu heading, messages, prompts and save sequence; the steps are
// left empty for the program to fill in.
ProgramProfile DeskbProfile();

class DeskbProgram : public Program {
 public:
  DeskbProgram(Console& con, DataStore& store);

  // Reads the control record, then module 5 or the subjects menu.
  Next Start();

  ModuleLoop loop;
  EducationModule education;
};

// The whole program's flow, as main runs it.
Outcome RunDeskb(Console& con, DataStore& store);

}  // namespace kovex
