// Planning program DESKA: modules 2 (income and expense statement), 3
// (balance sheet) and 4 (economic assumptions). It starts from the control
// record and its module routing; every module inside DESKA chosen later comes
// back into the same routing through the module dispatch.
#pragma once

#include "common/module_loop.h"
#include "common/program.h"
#include "deska/deska_figures.h"
#include "deska/income_statement.h"
#include "deska/balance_sheet.h"
#include "deska/economic_assumptions.h"

namespace kovex {

// DESKA's menu heading, messages, prompts and save sequence.
ProgramProfile DeskaProfile();

class Deska : public Program {
 public:
  Deska(Console& con, DataStore& store);

  // The control record, then the module routing.
  Next Start();
  // The module routing, tested in its order: 11 leaves for the delete
  // utility; the shared files are read whenever the mode flag is not 0; 3
  // and 4 start their modules; 1 starts a total analysis at module 2; any
  // other module but 2 shows the subjects menu; 2 starts module 2.
  Next ModuleRouting();

  DeskaFigures figures;
  ModuleLoop loop;
  IncomeExpenseModule income_statement;
  BalanceSheetModule balance_sheet;
  EconomicAssumptionsModule assumptions;

  // In regular mode the shared planning summary files are written at every
  // module dispatch. False when that failed (the failure has been shown).
  bool BeforeLeavingModule();
};

}  // namespace kovex
