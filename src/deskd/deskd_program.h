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
#include "deskd/deskd_state.h"

namespace kovex {

// DESKD's menu heading, messages, prompts and save sequence; the steps are
// left empty for the program to fill in.
ProgramProfile DeskdProfile();

class DeskdProgram;

// Module 7, 8 or 9.
class DeskdModule : public PlanningModule {
 public:
  DeskdModule(DeskdProgram& program, int number) : program_(program), number_(number) {}

  // Before the first of these modules a run shows, the missing-assumptions
  // screen when the yield or the inflation rate is 0 (regular mode); then
  // the summary.
  Next Start();

  int number() const override { return number_; }
  const OptionBlockTexts& options() const override;
  Next SummaryStart() override { return Summary(); }
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  // The shared planning summary files (the rates, and GEN3.DAT field 3 or 4
  // from the result as it stands), then the module's own file.
  bool SaveModuleFiles() override;

 private:
  Next Summary();
  DeskdProgram& program_;
  int number_;
};

// Module 10: reads, shows and prints; it saves nothing.
class RecapModule : public PlanningModule {
 public:
  explicit RecapModule(DeskdProgram& program) : program_(program) {}

  Next Start() { return Summary(); }

  int number() const override { return 10; }
  const OptionBlockTexts& options() const override;
  Next SummaryStart() override { return Summary(); }
  Next SummaryAgain() override { return Summary(); }
  // No entry option: an answer of 1 continues as any other answer does.
  Next EntryPages() override { return Continue(); }
  void PrintPage(Printer& printer) override;
  bool SaveModuleFiles() override { return true; }

 private:
  Next Summary();
  // Out of the recap: in a total analysis the way back to the main menu,
  // which ends the analysis; otherwise the subjects menu.
  Next Continue();
  DeskdProgram& program_;
};

class DeskdProgram : public Program {
 public:
  DeskdProgram(Console& con, DataStore& store);

  // Reads the control record and, in regular mode, the figures; then the
  // selected module or the subjects menu.
  Next Start();

  bool Demonstration() const { return ctl.mode_flag() <= 0; }

  DeskdState state;
  ModuleLoop loop;
  DeskdModule capital_needs{*this, 7};
  DeskdModule income_protection{*this, 8};
  DeskdModule tax_inflation{*this, 9};
  RecapModule recap{*this};
  // The missing-assumptions screen has been offered in this run.
  bool assumptions_checked = false;

  // The selected module, 7 to 10, entered from the start or the dispatch.
  Next OwnModuleStep();
};

// The whole program's flow, as main runs it.
Outcome RunDeskd(Console& con, DataStore& store);

}  // namespace kovex
