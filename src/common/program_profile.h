// What makes one program of the family differ from another at the shared
// screens: its subjects menu, its module dispatch, its way back to the main
// menu, its option block, its print dialog and its save sequence. Common code
// holds no program's texts or rules; each program's own folder fills in its
// profile (data only) and hands it to its `Program` (common/program.h), whose
// constructor then fills in the few steps that are the program's own.
//
// A new program of the family:
//   1. rows in common/module_registry.h: its name in kPrograms and, for each
//      module it holds, `program` set to that name;
//   2. a folder src/<name>/ with a library and a thin main (see
//      src/deskc/main.cc) and an add_subdirectory line in CMakeLists.txt;
//   3. a function there that returns its ProgramProfile (see
//      src/deskc/deskc_program.cc) and a class that builds a `Program` on it
//      and fills in its `steps` (common/program.h);
//   4. one PlanningModule object per module (common/module_loop.h), driven by
//      one ModuleLoop; `steps.own_module` starts them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/flow.h"

namespace kovex {

// One screen of a save sequence: the saving message and one part of the
// module's files.
struct SaveStep {
  enum class When { kModeFlagAboveZero, kModeFlagNotZero };
  enum class Files { kModuleFiles, kSharedFiles };
  When when;
  // The screen is cleared even when the step is skipped (so that a program
  // can clear one saving message before the next in every mode).
  bool clears_when_skipped;
  std::string message;  // shown after three empty lines
  Files files;
};

struct ProgramProfile {
  // The name the program is started by. The modules it holds are the rows
  // of the module registry with this name.
  std::string name;

  // --- Subjects menu
  std::string menu_heading;  // underlined with as many hyphens as it has characters
  // Every choice sets run mode 2 (1 for a total analysis); otherwise run mode
  // changes only for a total analysis.
  bool choice_sets_run_mode = false;

  // --- Module dispatch
  std::string loading_message;
  std::string delete_message;  // shown instead when module 11 is handed on
  // Every number below this one goes to the program's own modules, whether it
  // is a module or not; the program's own routing decides what follows (its
  // subjects menu for a number it does not hold). Unset: only the registry
  // rows held by the program go there.
  std::optional<float> own_numbers_below;

  // --- Way back to the main menu
  std::string return_to;  // the program the way back chains to

  // --- Option block and save sequence
  std::string option_prompt_for_menu;     // the prompt when run mode is not 1
  bool clears_after_option_answer = true;
  // In a total analysis the next module is selected before saving (else
  // after a save that succeeded).
  bool selects_next_module_before_saving = false;
  std::vector<SaveStep> save_sequence;

  // --- Print dialog
  // The module whose title line the print dialog shows; 0 for the module
  // being printed.
  int print_dialog_title_module = 0;
  int print_dialog_rule_length = 78;
};

// The profile of a planning program that keeps the family's subjects menu
// and hands every module it does not hold on by name, the way back going
// through KOVEXM: "PLANNING SUBJECTS MENU:", every choice setting the run
// mode, the loading and delete messages led by two blanks and four hyphens,
// the option prompt with three dots, and the screen left as it is after the
// option answer. The save sequence is the program's own.
ProgramProfile PlanningProgramProfile(std::string name);

}  // namespace kovex
