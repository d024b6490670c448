// The spine shared by KOVEXM, DESKA and DESKC: the planner title line, the
// subjects menu, the module dispatch and the return-to-main-menu path. One
// copy of the code; what each program does differently is a setting
// (MenuSettings) or a hook that the program overrides.
#pragma once

#include <optional>
#include <string>

#include "common/console.h"
#include "common/control_record.h"
#include "common/data_store.h"
#include "common/flow.h"

namespace kovex {

enum class Family { kKovexm, kDeska, kDeskc };

struct MenuSettings {
  Family family;
  std::string heading;           // "PLANNING SUBJECTS MENU:" or "PLANNING MODULES MENU:"
  std::string loading_message;   // the leading blanks and hyphens differ
  std::string delete_message;    // preparation to delete (DESKA and DESKC)
  bool run_mode_two_on_choice;   // KOVEXM and DESKC set run mode 2 on every choice
};

MenuSettings SettingsFor(Family family);

inline constexpr const char* kReturningMessage =
    "  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----";

// The title text by presentation flag and mode flag.
std::string PlannerTitle(const ControlRecord& ctl);

// The program a module is chained to by this program's dispatch, or nullopt
// when no entry of the chain table matches (the subjects menu is shown).
std::optional<std::string> ChainTarget(Family family, float selected_module);

class Program {
 public:
  Program(Console& con, DataStore& store, Family family);
  virtual ~Program() = default;

  Console& con;
  DataStore& store;
  ControlRecord ctl;
  float subjects_menu_choice = 0;

  const MenuSettings& settings() const { return settings_; }

  // Reads OPNS.CTR into ctl (the first action of every program).
  void ReadControlRecord();
  // Clear the screen, dashed rule, planner title text.
  void TitleLine();
  // As TitleLine, but with run mode 5 only the clear.
  void TitleLineForMenu();

  Next SubjectsMenu();
  // Entered with the selected module set (the screen has just been cleared).
  Next ModuleDispatch();
  // The return-to-main-menu path (DESKA and DESKC: message, run mode 7,
  // chain to KOVEXM; KOVEXM: its own path to KOVEX).
  Next ReturnToMainMenu();
  // From a module's option 3: choice 0, clear the screen, return path.
  Next ExitToMainMenu();
  // Writes the control record and hands over to `program`. When the record
  // cannot be written, the reason is shown and the subjects menu follows.
  Next ChainTo(const std::string& program);

 protected:
  // The modules the program holds: KOVEXM the delete utility (11), DESKA its
  // module routing (below 5), DESKC module 6.
  virtual Next OwnModule() = 0;
  // Menu answer 0: the return path; KOVEXM goes to its change-disk path.
  virtual Next ChoiceZero() { return ReturnToMainMenu(); }
  // Called as the subjects menu is shown (KOVEXM resets its disk pass).
  virtual void MenuShown() {}
  // Called in the dispatch after the loading message (DESKA saves the
  // shared planning summary files in regular mode). False when that failed:
  // the failure has been shown, and the subjects menu follows instead of the
  // hand-over, so the figures stay in memory and nothing unsaved is read over.
  virtual bool BeforeLeavingModule() { return true; }

 private:
  // The return path's values and its chain, as ReturnToMainMenu runs them.
  Next ReturnPathChain();
  MenuSettings settings_;
};

}  // namespace kovex
