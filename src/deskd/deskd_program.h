// Planning program DESKD: modules 7 to 10, capital needs, income protection,
// the tax and inflation impact and the recap. It reads its figures once at
// start (regular mode), starts in the module the control record selects and
// at its subjects menu otherwise; modules 7, 8 and 9 are driven by the option
// loop, the recap has an option block of its own (print, or leave).
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/module_loop.h"
#include "common/program.h"
#include "deskd/capital_needs.h"
#include "deskd/deskd_state.h"
#include "deskd/income_protection.h"
#include "deskd/recap.h"
#include "deskd/tax_inflation.h"

namespace kovex {

// DESKD's menu heading, messages, prompts and save sequence.
ProgramProfile DeskdProfile();

class DeskdProgram : public Program {
 public:
  DeskdProgram(Console& con, DataStore& store);

  // Reads the control record and, in regular mode, the figures; then the
  // selected module or the subjects menu.
  Next Start();

  DeskdState state;
  ModuleLoop loop;
  CapitalNeedsModule capital_needs{*this};
  IncomeProtectionModule income_protection{*this};
  TaxInflationModule tax_inflation{*this};
  RecapModule recap{*this};
  // The missing-assumptions screen has been offered in this run.
  bool assumptions_checked = false;

  // The selected module, 7 to 10, entered from the start or the dispatch.
  Next OwnModuleStep();
};

// The whole program's flow, as main runs it.
Outcome RunDeskd(Console& con, DataStore& store);

}  // namespace kovex
