// DESKA start-up and module routing.
#include "deska/deska.h"

#include "common/module_registry.h"

namespace kovex {

// Sets up the planning program and decides which of its modules runs next. Start reads the control
// record and ModuleRouting turns the selected module into a step, which it returns instead of
// running. The modules work on one common set of figures, which the routing reads from the shared
// files and BeforeLeavingModule writes back.
ProgramProfile DeskaProfile() {
  ProgramProfile p;
  p.name = "DESKA";
  p.menu_heading = "PLANNING MODULES MENU:";
  p.loading_message = "   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
  p.delete_message = "   ---- Preparation to Delete Files - Wait for Instruction Screen  ----";
  // Its module routing takes every number below module 5 and shows the
  // subjects menu for those that are none of its modules.
  p.own_numbers_below = 5;
  p.return_to = kMenuProgram;
  p.option_prompt_for_menu = "Type OPTION# Desired or Just Return for SUBJECTS MENU (Saves New Data):.... ";
  p.save_sequence = {{SaveStep::When::kModeFlagAboveZero, false,
                      "   ---- Saving Data to Data Files - Wait for Menu Screen  ----", SaveStep::Files::kModuleFiles}};
  // One dialog serves the three modules, under the income and expense title.
  p.print_dialog_title_module = kIncomeStatementModule;
  p.print_dialog_rule_length = 79;
  return p;
}

Deska::Deska(Console& c, DataStore& s)
    : Program(c, s, DeskaProfile()),
      loop(*this),
      income_statement(*this, loop, figures.income, figures.income_totals),
      balance_sheet(*this, loop, figures, [this] { return WriteSharedFigures(con, store, figures); }),
      assumptions(*this, loop, figures, [this] { return WriteSharedFigures(con, store, figures); }) {
  steps.own_module = [this] { return ModuleRouting(); };
  steps.before_leaving_module = [this] { return BeforeLeavingModule(); };
}

Next Deska::Start() {
  ReadControlRecord();
  return ModuleRouting();
}

Next Deska::ModuleRouting() {
  // Tested first, so that leaving for the delete utility does not read the shared files.
  if (Is(ctl.selected_module(), kDeleteUtility)) return ModuleDispatch();
  if (ctl.mode_flag() != 0) ReadSharedFigures(store, figures);
  if (Is(ctl.selected_module(), balance_sheet.number())) return [this] { return balance_sheet.Start(); };
  if (Is(ctl.selected_module(), assumptions.number())) return [this] { return assumptions.Start(); };
  if (Is(ctl.selected_module(), kTotalAnalysis)) {
    ctl.run_mode() = 1;
    // The selection moves on to the first module of the analysis before the test below, which
    // would otherwise show the subjects menu.
    ctl.selected_module() = static_cast<float>(NextModule(kTotalAnalysis));
  }
  if (!Is(ctl.selected_module(), income_statement.number())) return [this] { return SubjectsMenu(); };
  return [this] { return income_statement.Start(); };
}

bool Deska::BeforeLeavingModule() {
  // With a mode flag of 0 or less nothing is written and the answer is true, so false means a
  // failed write.
  return ctl.mode_flag() <= 0 || WriteSharedFigures(con, store, figures);
}

}  // namespace kovex
