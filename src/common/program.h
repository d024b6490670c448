// The spine every program with a subjects menu shares: the planner title
// line, the subjects menu, the module dispatch and the way back to the main
// menu. One copy of the code; what differs per program comes from its
// ProgramProfile (common/program_profile.h), which the program's own folder
// fills in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/console.h"
#include "common/control_record.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/program_profile.h"

namespace kovex {

inline constexpr const char* kReturningMessage =
    "  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----";

// The title text by presentation flag and mode flag.
std::string PlannerTitle(const ControlRecord& ctl);

// The program the dispatch of the program `profile` describes hands
// `selected_module` to: the program that holds the module in the registry,
// or nullopt when no entry matches (the number is no module, or the program
// holds the module itself).
std::optional<std::string> ChainTarget(const ProgramProfile& profile, float selected_module);

class Program {
 public:
  Program(Console& con, DataStore& store, ProgramProfile profile);
  // The profile's steps and the modules hold references to the program:
  // it stays where it was built.
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Console& con;
  DataStore& store;
  ControlRecord ctl;
  float subjects_menu_choice = 0;

  const ProgramProfile& profile() const { return profile_; }

  // Reads OPNS.CTR into ctl (the first action of every program).
  void ReadControlRecord();
  // Clear the screen, dashed rule, planner title text.
  void TitleLine();
  // The title line, dashed rule, and `heading` underlined with as many
  // hyphens: how a screen under the planner title begins.
  void TitleAndHeading(const std::string& heading);
  // As TitleLine, but with run mode 5 only the clear.
  void TitleLineForMenu();

  Next SubjectsMenu();
  // Entered with the selected module set (the screen has just been cleared).
  Next ModuleDispatch();
  // The way back to the main menu: the returning message, run mode 7 and the
  // chain to the profile's `return_to`. When the control record cannot be
  // written, the reason is shown and the program ends with kExitIoError.
  Next ReturnToMainMenu();
  // From a module's option 3: choice 0, clear the screen, return path.
  Next ExitToMainMenu();
  // Writes the control record and hands over to `program`. When the record
  // cannot be written, the reason is shown and the subjects menu follows.
  Next ChainTo(const std::string& program);

  // True when the dispatch keeps `selected_module` in this program.
  bool HoldsHere(float selected_module) const;

  // Three empty lines and the returning message.
  void ShowReturningMessage();

  // The program's own steps. Its constructor fills them in, once the whole
  // program is built.
  struct Steps {
    // The program's own modules, entered with the selected module set.
    std::function<Next()> own_module;
    // Menu answer 0; empty: the way back to the main menu.
    std::function<Next()> choice_zero;
    // As the subjects menu is shown.
    std::function<void()> menu_shown;
    // As the module dispatch starts, the selected module set: the program's
    // own way on, or nullopt (and empty) for the dispatch.
    std::function<std::optional<Next>()> before_dispatch;
    // After the loading message, before the hand-over or the program's own
    // module: false when that failed (the failure has been shown, and the
    // subjects menu follows so that nothing unsaved is read over).
    std::function<bool()> before_leaving_module;
    // The control values of the way back to the main menu; empty: the
    // returning message and run mode 7.
    std::function<void()> way_back_values;
  };
  Steps steps;

 private:
  // Shows the return path's message and sets its control values; returns
  // the program it hands over to.
  std::string ReturnPathValues();
  ProgramProfile profile_;
};

}  // namespace kovex
