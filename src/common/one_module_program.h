// A planning program that holds one module: it starts in the module when the
// control record selects it and at its subjects menu otherwise, and its
// subjects menu takes the module up again from the figures in memory. The
// program's own folder supplies the module class (a PlanningModule built on
// the program and the option loop, with Start and Resume) and the profile.
#pragma once

#include <utility>

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/module_loop.h"
#include "common/program.h"

namespace kovex {

template <class Module>
class OneModuleProgram : public Program {
 public:
  OneModuleProgram(Console& c, DataStore& s, ProgramProfile profile)
      : Program(c, s, std::move(profile)), loop(*this), module(*this, loop) {
    steps.own_module = [this] { return module.Resume(); };
  }

  // Reads the control record, then the module or the subjects menu.
  Next Start() {
    ReadControlRecord();
    if (Is(ctl.selected_module(), module.number())) return module.Start();
    return SubjectsMenu();
  }

  ModuleLoop loop;
  Module module;
};

// The whole program's flow, as main runs it.
template <class Module>
Outcome RunOneModuleProgram(Console& con, DataStore& store, ProgramProfile profile) {
  OneModuleProgram<Module> program(con, store, std::move(profile));
  return RunFlow(program.Start());
}

}  // namespace kovex
