// KOVEXM, the menu program between the main program and the planning
// programs: start-up routing on the control record, the subjects menu (the
// common copy), the delete-all-data utility with its disk prompts, the
// change-program-disk options and the way out of the system.
#pragma once

#include <functional>

#include "common/program.h"

namespace kovex {

// KOVEXM's menu heading, messages and way back.
ProgramProfile KovexmProfile();

// KOVEXM's steps at the shared screens, where it differs from the planning
// programs: a total analysis chosen at its subjects menu goes straight on
// with its first module; the delete utility, its own module, starts on the
// cleared screen; the way back to the main menu ends here.
void PutKovexmSteps(Program& program);

class Kovexm : public Program {
 public:
  Kovexm(Console& con, DataStore& store);

  // Reads the control record and routes on it.
  Next Start();

  // With one disk straight back to KOVEX; else the options screen.
  Next ChangeProgramDiskPath();
  Next DeleteFilesInstructions();
  Next DataDeletion();
  // Delete variant when disk_pass is 2, return variant otherwise.
  Next DiskChangeScreen();
  // Option 1 of the change-program-disk options: record, banner, end; a
  // record that cannot be written is shown and ends with kExitIoError.
  Next LeaveSystem();

  // 0 at start and whenever the subjects menu is shown; 2 after the first
  // erasure of a two-disk set-up; 1 while disk #1 is due.
  float disk_pass = 0;

  // Run just before the erasure (the history's snapshot of the files), so
  // that what is erased can be brought back.
  std::function<void()> before_erasure;

 private:
  Next Menu() {
    return [this] { return SubjectsMenu(); };
  }
};

// The whole of KOVEXM's flow on a console and a data folder;
// `before_erasure` as Kovexm's.
Outcome RunKovexm(Console& con, DataStore& store, std::function<void()> before_erasure = {});

}  // namespace kovex
