// Module 5, education expense planning, as the option loop drives it: its
// start (the plan and the economic assumptions loaded in regular mode, the
// missing-assumptions screen when the yield or the inflation rate is 0), the
// summary, the entry pages, the printed analysis and its save (KVX5.DAT,
// then the shared planning summary files with the three education totals).
// In demonstration mode the samples are put in place at every showing of
// the summary, and nothing is read or written.
#pragma once

#include "common/missing_assumptions.h"
#include "common/module_loop.h"
#include "common/program.h"
#include "common/shared_files.h"
#include "deskb/education_calc.h"
#include "deskb/education_summary.h"

namespace kovex {

class EducationModule : public PlanningModule {
 public:
  EducationModule(Program& program, ModuleLoop& loop) : program_(program), loop_(loop) {}

  // The module from its start: its figures loaded in regular mode, then the
  // missing assumptions (the first time in this run) or the summary.
  Next Start();
  // Chosen again at the program's subjects menu: the summary from the
  // figures in memory. When the module has not run yet in this program, it
  // starts as usual, so that a save never writes figures never loaded.
  Next Resume();

  EducationPlan plan;
  EconomicRates rates;
  SharedFiles shared;

  int number() const override;
  const OptionBlockTexts& options() const override { return kPlanningProgramOptions; }
  Next SummaryStart() override { return Summary(); }
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  bool SaveModuleFiles() override;

 private:
  Next Summary();
  bool Regular() const { return program_.ctl.mode_flag() > 0; }
  EducationRates ShownRates() const;

  Program& program_;
  ModuleLoop& loop_;
  EducationFunding funding_;
  bool started_ = false;
  // The missing-assumptions screen is shown at most once in a run; the rates
  // typed there go to GEN1.DAT at the next save.
  bool assumptions_entered_ = false;
};

}  // namespace kovex
