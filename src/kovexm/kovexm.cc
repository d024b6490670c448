// KOVEXM's own screens: start-up routing, delete-all-data utility, disk
// change screen, change-program-disk options and the exit banner.
#include "kovexm/kovexm.h"

#include "common/module_registry.h"
#include "common/exit_status.h"
#include "kovexm/delete_marker.h"
#include "kovexm/exit_banner.h"

namespace kovex {

ProgramProfile KovexmProfile() {
  ProgramProfile p;
  p.name = "KOVEXM";
  p.menu_heading = "PLANNING SUBJECTS MENU:";
  p.choice_sets_run_mode = true;
  p.loading_message = "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
  p.return_to = kMainProgram;
  return p;
}

void PutKovexmSteps(Program& p) {
  p.steps.before_dispatch = [&p]() -> std::optional<Next> {
    // A total analysis goes straight on with its first module, so the
    // dispatch has no entry for the total analysis itself.
    if (Is(p.ctl.run_mode(), 1)) p.ctl.selected_module() = static_cast<float>(NextModule(kTotalAnalysis));
    // The delete utility, KOVEXM's own module, starts on the cleared screen,
    // without the loading message.
    if (Is(p.ctl.selected_module(), kDeleteUtility)) {
      p.con.Clear();
      return p.steps.own_module();
    }
    return std::nullopt;
  };
  p.steps.way_back_values = [&p] {
    // Started on a planning program's way back, KOVEXM passes control on
    // without a message.
    if (!Is(p.ctl.run_mode(), 7)) {
      p.ShowReturningMessage();
      p.ctl.run_mode() = 7;
      p.ctl.selected_module() = 0;
    }
    // Return code 3 tells the main program that control came back.
    p.ctl.return_code() = 3;
  };
}

Kovexm::Kovexm(Console& c, DataStore& s) : Program(c, s, KovexmProfile()) {
  PutKovexmSteps(*this);
  steps.own_module = [this] { return DeleteFilesInstructions(); };
  steps.choice_zero = [this] { return ChangeProgramDiskPath(); };
  steps.menu_shown = [this] { disk_pass = 0; };
}

Next Kovexm::Start() {
  ReadControlRecord();
  if (Is(ctl.run_mode(), 7)) return ChangeProgramDiskPath();
  if (Is(ctl.selected_module(), kDeleteUtility)) return DeleteFilesInstructions();
  if (!Is(ctl.selected_module(), kTotalAnalysis)) return SubjectsMenu();
  // A total analysis asked for by the main program (the dispatch goes on
  // with its first module).
  ctl.run_mode() = 1;
  subjects_menu_choice = kTotalAnalysis;
  con.Clear();
  return ModuleDispatch();
}

Next Kovexm::ChangeProgramDiskPath() {
  if (Is(ctl.disk_setup(), 5)) return ReturnToMainMenu();
  con.Clear();
  TitleAndHeading("CHANGE PROGRAM DISK OPTIONS");
  con.PrintLine();
  con.PrintLine("      1. Exit Program Only");
  con.PrintLine();
  con.PrintLine("      2. For FINANCIAL PLANNING MAIN MENU (On DISK #1)");
  con.PrintLine();
  con.PrintLine();
  con.Rule();
  float answer = con.ReadReal("Choose OPTION Desired or Just Press Return to CANCEL:............... ");
  if (answer == 0) return Menu();
  if (Is(answer, 1)) return LeaveSystem();
  if (Is(answer, 2)) return DiskChangeScreen();
  return Menu();
}

Next Kovexm::DeleteFilesInstructions() {
  TitleAndHeading("DELETE FILES INSTRUCTIONS");
  con.PrintLine();
  con.PrintLine();
  con.PrintLine("   If You Elect to Delete ALL Files, ALL Data will be Erased.");
  con.PrintLine();
  con.PrintLine("   Make SURE this is what you want to do!");
  con.EmptyLines(3);
  con.Rule();
  con.PrintLine("Type 1 and Press Return to DELETE ALL DATA FILES or");
  float answer = con.ReadReal("                        Just Press Return to CANCEL and Return to MENU:.... ");
  if (!Is(answer, 1)) return Menu();
  return DataDeletion();
}

Next Kovexm::DataDeletion() {
  con.Clear();
  con.EmptyLines(3);
  con.PrintLine("----- DELETE DATA FILES IN-PROCESS - WAIT FOR MENU SCREEN -----");
  // A marker or a deletion that fails is shown and leads back to the menu:
  // the erasure is never reported as done when it was not.
  if (before_erasure) before_erasure();
  if (!WriteOrWarn(con, store, kDeleteMarkerFile.name, DeleteMarker())) return Menu();
  if (Status err = store.DeleteAllEndingIn(".DAT"); !err.ok()) {
    ShowFileError(con, err.error());
    return Menu();
  }
  con.Clear();
  if (Is(ctl.disk_setup(), 5) || Is(disk_pass, 1)) return ReturnToMainMenu();
  disk_pass = 2;
  return DiskChangeScreen();
}

Next Kovexm::DiskChangeScreen() {
  if (Is(disk_pass, 2)) {
    TitleAndHeading("Prepare to Delete Data from DISK# 1");
    disk_pass = 1;
  } else {
    TitleAndHeading("Return to MAIN MENU Instructions");
  }
  con.PrintLine();
  con.PrintLine("    Remove Disk# 2 and Replace with Disk# 1");
  con.PrintLine();
  con.PrintLine();
  con.Rule();
  float answer = con.ReadReal("Ready? (If Not, Type 1 & Press Return) - Press Return to Continue:.... ");
  if (Is(answer, 1)) return Menu();
  con.Clear();
  if (Is(disk_pass, 1)) return DeleteFilesInstructions();
  return ReturnToMainMenu();
}

Next Kovexm::LeaveSystem() {
  ctl.selected_module() = 0;
  ctl.return_code() = 0;
  // A record that cannot be written (a read-only folder, a full disk) is no
  // way out reported as a good one: the reason stays on the screen, the user
  // leaves with Return, and the program ends with the status that says the
  // planner cannot go on.
  if (Status err = WriteControl(store, ctl); !err.ok()) {
    ShowStopError(con, err.error());
    return Next::End(kExitIoError);
  }
  con.Clear();
  for (const std::string& line : ExitBannerLines()) con.PrintLine(line);
  return Next::End();
}

Outcome RunKovexm(Console& con, DataStore& store, std::function<void()> before_erasure) {
  Kovexm program(con, store);
  program.before_erasure = std::move(before_erasure);
  return RunFlow([&program] { return program.Start(); });
}

}  // namespace kovex
