// Planning program DESKC: module 6, retirement planning. It starts in module
// 6 when the control record selects it and at its subjects menu otherwise;
// the module itself is a RetirementModule driven by the option loop.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/module_loop.h"
#include "common/program.h"
#include "deskc/retirement_module.h"

namespace kovex {

// DESKC's menu heading, messages, prompts and save sequence; the steps are
// left empty for the program to fill in.
ProgramProfile DeskcProfile();

class DeskcProgram : public Program {
 public:
  DeskcProgram(Console& con, DataStore& store);

  // Reads the control record, then module 6 or the subjects menu.
  Next Start();

  ModuleLoop loop;
  RetirementModule retirement;
};

// The whole program's flow, as main runs it.
Outcome RunDeskc(Console& con, DataStore& store);

}  // namespace kovex
