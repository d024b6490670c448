// Title line, subjects menu, module dispatch and return path.
#include "common/program.h"

#include <cmath>

namespace kovex {

namespace {

const char* const kMenuLines[] = {
    "1. TOTAL PERSONAL FINANCIAL ANALYSIS",
    "2. INCOME/EXPENSE STATEMENT",
    "3. BALANCE SHEET (Assets, Liabilities & Net Worth)",
    "4. ECONOMIC ASSUMPTIONS (Inflation & Taxes)",
    "5. EDUCATION EXPENSE PLANNING",
    "6. RETIREMENT PLANNING",
    "7. CAPITAL NEEDS (Life Insurance) PLANNING",
    "8. INCOME PROTECTION (Disability) PLANNING",
    "9. TAX & INFLATION IMPACT",
    "10. RECAP OF INFORMATION",
};
const char* const kModuleElevenLine = "11. UTILITIES MENU (To Delete All Data)";


}  // namespace

MenuSettings SettingsFor(Family family) {
  const std::string kovexm_loading = "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
  switch (family) {
    case Family::kKovexm:
      return {family, "PLANNING SUBJECTS MENU:", kovexm_loading, "", true};
    case Family::kDeska:
      return {family, "PLANNING MODULES MENU:",
              "   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----",
              "   ---- Preparation to Delete Files - Wait for Instruction Screen  ----", false};
    case Family::kDeskc:
      return {family, "PLANNING SUBJECTS MENU:", kovexm_loading,
              "  ----  Preparation to Delete Files - Wait for Instruction Screen  ----", true};
  }
  return {};
}

std::string PlannerTitle(const ControlRecord& ctl) {
  if (Is(ctl.presentation_flag(), 1))
    return "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE -AUTOMATIC PRESENTATION";
  if (ctl.mode_flag() != 0) return "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE";
  return "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE";
}

std::optional<std::string> ChainTarget(Family family, float m) {
  if (family == Family::kKovexm) {
    if (Is(m, 2) || Is(m, 3) || Is(m, 4)) return "DESKA";
  } else if (family == Family::kDeskc) {
    if (Is(m, 1) || Is(m, 2) || Is(m, 3) || Is(m, 4)) return "DESKA";
  }
  if (family != Family::kKovexm && Is(m, 11)) return "KOVEXM";
  if (Is(m, 5)) return "DESKB";
  if (Is(m, 6) && family != Family::kDeskc) return "DESKC";
  if (Is(m, 7) || Is(m, 8) || Is(m, 9) || Is(m, 10)) return "DESKD";
  return std::nullopt;
}

Program::Program(Console& c, DataStore& s, Family family) : con(c), store(s), settings_(SettingsFor(family)) {}

void Program::ReadControlRecord() { ctl = ReadControl(store); }

void Program::TitleLine() {
  con.Clear();
  con.Rule();
  con.PrintLine(PlannerTitle(ctl));
}

void Program::TitleLineForMenu() {
  if (Is(ctl.run_mode(), 5)) {
    con.Clear();
    return;
  }
  TitleLine();
}

Next Program::SubjectsMenu() {
  con.Clear();
  MenuShown();
  TitleLineForMenu();
  con.Rule();
  con.PrintLine(settings_.heading);
  con.PrintLine(std::string(settings_.heading.size(), '-'));
  con.PrintLine();
  for (int i = 0; i < 10; ++i) con.PrintLine(std::string(i < 9 ? 19 : 18, ' ') + kMenuLines[i]);
  con.PrintLine();
  con.PrintLine(std::string(18, ' ') + kModuleElevenLine);
  con.PrintLine();
  con.Rule();
  subjects_menu_choice = con.ReadReal("Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... ");
  float choice = subjects_menu_choice;
  if (settings_.run_mode_two_on_choice) {
    ctl.run_mode() = 2;
    if (Is(choice, 1)) ctl.run_mode() = 1;
    ctl.selected_module() = choice;
    if (settings_.family == Family::kKovexm && Is(ctl.run_mode(), 1)) ctl.selected_module() = 2;
  } else {
    if (Is(choice, 1)) ctl.run_mode() = 1;
    ctl.selected_module() = choice;
  }
  if (choice > 11) return [this] { return SubjectsMenu(); };
  con.Clear();
  if (choice == 0) return ChoiceZero();
  return ModuleDispatch();
}

Next Program::ModuleDispatch() {
  const Family family = settings_.family;
  const float m = ctl.selected_module();
  con.Clear();
  if (family == Family::kKovexm) {
    if (Is(m, 11)) return OwnModule();
    con.EmptyLines(3);
    con.PrintLine(settings_.loading_message);
  } else {
    con.EmptyLines(3);
    if (Is(m, 11)) {
      con.PrintLine(settings_.delete_message);
    } else {
      con.PrintLine(settings_.loading_message);
      if (family == Family::kDeska) {
        if (!BeforeLeavingModule()) return [this] { return SubjectsMenu(); };
        if (m < 5) return OwnModule();
      } else if (Is(m, 6)) {
        return OwnModule();
      }
    }
  }
  std::optional<std::string> target = ChainTarget(family, m);
  if (!target) {
    // No entry of the chain table matches: the record is written as the
    // dispatch always writes it, and the menu is shown again.
    if (std::optional<std::string> err = WriteControl(store, ctl)) ShowFileError(con, *err);
    return [this] { return SubjectsMenu(); };
  }
  return ChainTo(*target);
}

Next Program::ReturnToMainMenu() {
  // When the record cannot be written the subjects menu follows; the values
  // are then put back as they were, so a later hand-over does not carry a
  // way back that never happened (run mode 7 would send KOVEXM to KOVEX).
  const ControlRecord before = ctl;
  Next next = ReturnPathChain();
  if (!next.done()) ctl = before;
  return next;
}

Next Program::ReturnPathChain() {
  if (settings_.family == Family::kKovexm) {
    if (!Is(ctl.run_mode(), 7)) {
      con.EmptyLines(3);
      con.PrintLine(kReturningMessage);
      ctl.run_mode() = 7;
      ctl.selected_module() = 0;
    }
    ctl.return_code() = 3;
    return ChainTo("KOVEX");
  }
  con.EmptyLines(3);
  con.PrintLine(kReturningMessage);
  ctl.run_mode() = 7;
  return ChainTo("KOVEXM");
}

Next Program::ExitToMainMenu() {
  subjects_menu_choice = 0;
  con.Clear();
  return ReturnToMainMenu();
}

Next Program::ChainTo(const std::string& program) {
  if (std::optional<std::string> err = WriteControl(store, ctl)) {
    ShowFileError(con, *err);
    return [this] { return SubjectsMenu(); };
  }
  return Next::Chain(program);
}

}  // namespace kovex
