// Title line, subjects menu, module dispatch and return path.
#include "common/program.h"

#include "common/exit_status.h"
#include "common/module_registry.h"

namespace kovex {

namespace {

// The menu lines of modules 1 to 9 stand one blank further in than those of
// 10 and 11, so that the periods after the numbers line up.
std::string MenuLine(const ModuleEntry& m) { return std::string(m.number < 10 ? 19 : 18, ' ') + m.menu_line; }

}  // namespace

std::string PlannerTitle(const ControlRecord& ctl) {
  if (Is(ctl.presentation_flag(), 1))
    return "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE -AUTOMATIC PRESENTATION";
  if (ctl.mode_flag() != 0) return "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE";
  return "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE";
}

std::optional<std::string> ChainTarget(const ProgramProfile& profile, float m) {
  const ModuleEntry* module = FindModule(m);
  if (!module || module->program == profile.name) return std::nullopt;
  return module->program;
}

ProgramProfile PlanningProgramProfile(std::string name) {
  ProgramProfile p;
  p.name = std::move(name);
  p.menu_heading = "PLANNING SUBJECTS MENU:";
  p.choice_sets_run_mode = true;
  p.loading_message = "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
  p.delete_message = "  ----  Preparation to Delete Files - Wait for Instruction Screen  ----";
  p.return_to = kMenuProgram;
  p.option_prompt_for_menu = "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):... ";
  p.clears_after_option_answer = false;
  return p;
}

Program::Program(Console& c, DataStore& s, ProgramProfile profile) : con(c), store(s), profile_(std::move(profile)) {}

void Program::ReadControlRecord() { ctl = ReadControl(store); }

void Program::TitleLine() {
  con.Clear();
  con.Rule();
  con.PrintLine(PlannerTitle(ctl));
}

void Program::TitleAndHeading(const std::string& heading) {
  TitleLine();
  con.Rule();
  con.PrintLine(heading);
  con.PrintLine(std::string(heading.size(), '-'));
}

void Program::TitleLineForMenu() {
  if (Is(ctl.run_mode(), 5)) {
    con.Clear();
    return;
  }
  TitleLine();
}

bool Program::HoldsHere(float m) const {
  if (profile_.own_numbers_below && m < *profile_.own_numbers_below) return true;
  const ModuleEntry* module = FindModule(m);
  return module && module->program == profile_.name;
}

Next Program::SubjectsMenu() {
  con.Clear();
  if (steps.menu_shown) steps.menu_shown();
  TitleLineForMenu();
  con.Rule();
  con.PrintLine(profile_.menu_heading);
  con.PrintLine(std::string(profile_.menu_heading.size(), '-'));
  con.PrintLine();
  for (const ModuleEntry& m : Modules()) {
    if (m.number == kDeleteUtility) con.PrintLine();
    con.PrintLine(MenuLine(m));
  }
  con.PrintLine();
  con.Rule();
  subjects_menu_choice = con.ReadReal("Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... ");
  const float choice = subjects_menu_choice;
  if (profile_.choice_sets_run_mode) ctl.run_mode() = 2;
  if (Is(choice, kTotalAnalysis)) ctl.run_mode() = 1;
  ctl.selected_module() = choice;
  if (choice > kLastModule) return [this] { return SubjectsMenu(); };
  con.Clear();
  if (choice == 0) return steps.choice_zero ? steps.choice_zero() : ReturnToMainMenu();
  return ModuleDispatch();
}

Next Program::ModuleDispatch() {
  if (steps.before_dispatch)
    if (std::optional<Next> own = steps.before_dispatch()) return *own;
  const float m = ctl.selected_module();
  const bool own = HoldsHere(m);
  con.Clear();
  con.EmptyLines(3);
  if (Is(m, kDeleteUtility) && !own) {
    con.PrintLine(profile_.delete_message);
  } else {
    con.PrintLine(profile_.loading_message);
    if (steps.before_leaving_module && !steps.before_leaving_module()) return [this] { return SubjectsMenu(); };
    if (own) return steps.own_module();
  }
  std::optional<std::string> target = ChainTarget(profile_, m);
  if (!target) {
    // No entry of the chain table matches: the record is written as the
    // dispatch always writes it, and the menu is shown again.
    if (Status err = WriteControl(store, ctl); !err.ok()) ShowFileError(con, err.error());
    return [this] { return SubjectsMenu(); };
  }
  return ChainTo(*target);
}

Next Program::ReturnToMainMenu() {
  const std::string target = ReturnPathValues();
  // The way back needs the control record written; when it cannot be (a
  // read-only folder, a full disk), the reason is shown and the program stops
  // with the status that says the planner cannot go on, so the user can
  // always leave. Nothing unsaved is lost by it: the way back saves nothing.
  if (Status err = WriteControl(store, ctl); !err.ok()) {
    ShowStopError(con, err.error());
    return Next::End(kExitIoError);
  }
  return Next::Chain(target);
}

void Program::ShowReturningMessage() {
  con.EmptyLines(3);
  con.PrintLine(kReturningMessage);
}

std::string Program::ReturnPathValues() {
  if (steps.way_back_values) {
    steps.way_back_values();
  } else {
    ShowReturningMessage();
    ctl.run_mode() = 7;
  }
  return profile_.return_to;
}

Next Program::ExitToMainMenu() {
  subjects_menu_choice = 0;
  con.Clear();
  return ReturnToMainMenu();
}

Next Program::ChainTo(const std::string& program) {
  if (Status err = WriteControl(store, ctl); !err.ok()) {
    ShowFileError(con, err.error());
    return [this] { return SubjectsMenu(); };
  }
  return Next::Chain(program);
}

}  // namespace kovex
