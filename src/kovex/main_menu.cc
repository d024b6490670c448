// The planning main menu and the main utilities menu.
#include "kovex/main_menu.h"

#include <filesystem>

#include "common/control_record.h"
#include "common/module_registry.h"

namespace kovex {

namespace {

constexpr const char* kTitle = "KOVEX - PERSONAL FINANCIAL PLANNER - Version 3.0";


// The screens share ctl_, the copy of the control record that Start fills, and each hands back a
// Next naming what runs after it. Those steps capture this, so the object must outlive the flow.
class MainMenu {
 public:
  MainMenu(Console& con, DataStore& store) : con_(con), store_(store) {}

  Next Start() {
    ctl_ = ReadControl(store_);
    // First start of the system (no record yet, or one without the disk
    // set-up field): one disk and a regular printer.
    std::error_code ec;
    // The overload with ec reports a missing file without throwing, and ec is tested first because
    // size means nothing after a failure. The length has to decide, since a disk set-up of 0 is a
    // valid setting for two disks: a 7-byte file gets 5, an 8-byte one keeps what it holds.
    auto size = std::filesystem::file_size(store_.PathOf(kControlFile.name), ec);
    if (ec || size < 8) ctl_.disk_setup() = 5;
    return Menu();
  }

 private:
  void Heading(const std::string& heading) {
    con_.Clear();
    con_.Rule();
    con_.PrintLine(kTitle);
    con_.Rule();
    con_.PrintLine(heading);
    con_.PrintLine(std::string(heading.size(), '-'));
    con_.PrintLine();
  }

  Next Menu() {
    Heading("PLANNING MAIN MENU:");
    con_.PrintLine("                   1. START PLANNING - REGULAR MODE (Your Own Figures)");
    con_.PrintLine("                   2. START PLANNING - DEMONSTRATION MODE (Sample Figures)");
    con_.PrintLine("                   3. MAIN UTILITIES MENU (Printer & Disk Set-Up)");
    con_.PrintLine();
    con_.PrintLine("                   4. EXIT PROGRAM");
    con_.PrintLine();
    con_.Rule();
    float answer = con_.ReadReal("Choose OPTION Desired (1 to 4):..... ");
    // An answer that matches no option, such as 7 or 1.5, falls through to the last return and
    // draws the menu again.
    if (Is(answer, 1)) return StartPlanning(4);
    if (Is(answer, 2)) return StartPlanning(0);
    if (Is(answer, 3)) return Utilities();
    if (Is(answer, 4)) return Leave();
    return [this] { return Menu(); };
  }

  // mode_flag is 4 for regular and 0 for demonstration mode. KOVEXM routes on this record when it
  // starts: run mode 2 keeps it off its way-back path, which is 7, and module 0 brings up its
  // subjects menu. Printer, disk set-up and the remaining fields pass through unchanged.
  Next StartPlanning(float mode_flag) {
    ctl_.run_mode() = 2;
    ctl_.presentation_flag() = 0;
    ctl_.selected_module() = 0;
    ctl_.mode_flag() = mode_flag;
    ctl_.return_code() = 0;
    con_.Clear();
    con_.EmptyLines(3);
    con_.PrintLine("  ----  Loading PLANNING SUBJECTS MENU - Wait for MENU SCREEN  ----");
    // The record must be on disk before the chain, because KOVEXM reads it from there; after a
    // failed write the user stays at this menu.
    if (Status err = WriteControl(store_, ctl_); !err.ok()) {
      ShowFileError(con_, err.error());
      return [this] { return Menu(); };
    }
    return Next::Chain(kMenuProgram);
  }

  Next Utilities() {
    Heading("MAIN UTILITIES MENU:");
    con_.PrintLine(std::string("      PRINTER SET-UP FOR: ") + PrinterTypeText(ctl_.printer_type()));
    con_.PrintLine(std::string("      DISK SET-UP FOR:    ") + (Is(ctl_.disk_setup(), 5) ? "ONE DISK" : "TWO DISKS"));
    con_.PrintLine();
    con_.PrintLine("                   1. Printer: REGULAR PRINTER");
    con_.PrintLine("                   2. Printer: LASER PRINTER");
    con_.PrintLine("                   3. Disks:   ONE DISK (All Programs and Data on One Disk)");
    con_.PrintLine("                   4. Disks:   TWO DISKS (Main Program on DISK #1)");
    con_.PrintLine();
    con_.Rule();
    float answer = con_.ReadReal("Choose OPTION Desired or Just Press Return for PLANNING MAIN MENU:..... ");
    if (answer == 0) return [this] { return Menu(); };
    // A valid choice changes ctl_ and goes on to the write below, while an unknown answer returns
    // before it. If the write fails, ctl_ still holds the new setting, so the menu shows it and
    // the next successful write stores it.
    if (Is(answer, 1)) ctl_.printer_type() = 0;
    else if (Is(answer, 2)) ctl_.printer_type() = 1;
    else if (Is(answer, 3)) ctl_.disk_setup() = 5;
    else if (Is(answer, 4)) ctl_.disk_setup() = 0;
    else return [this] { return Utilities(); };
    // The settings are kept in the control record, which the delete-all-data
    // utility keeps.
    if (Status err = WriteControl(store_, ctl_); !err.ok()) ShowFileError(con_, err.error());
    return [this] { return Utilities(); };
  }

  // Nothing is written here, so a disk set-up of 5 assumed by Start is not stored if the user
  // leaves at once.
  Next Leave() {
    con_.Clear();
    con_.PrintLine();
    con_.PrintLine("  ----  KOVEX - PERSONAL FINANCIAL PLANNER has Ended  ----");
    return Next::End();
  }

  Console& con_;
  DataStore& store_;
  ControlRecord ctl_;
};

}  // namespace

// The menu lives on this stack frame and is captured by reference, which holds because RunFlow
// finishes the flow before returning.
Outcome RunKovex(Console& con, DataStore& store) {
  MainMenu menu(con, store);
  return RunFlow([&menu] { return menu.Start(); });
}

}  // namespace kovex
