// Module 10, the recap: one screen and one printed page that gather the
// plan. It reads, shows and prints; it saves nothing. Its option block is
// its own (print, or leave).
#pragma once

#include "common/flow.h"
#include "common/module_loop.h"
#include "common/module_registry.h"

namespace kovex {

class DeskdProgram;

class RecapModule : public PlanningModule {
 public:
  explicit RecapModule(DeskdProgram& program) : program_(program) {}

  Next Start() { return Summary(); }

  int number() const override { return kRecapModule; }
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

}  // namespace kovex
