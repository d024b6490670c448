// Module 2, the income and expense statement: its summary start (sample
// figures or totals), the summary screen and its part in the module option
// loop (entry pages, printed statement, save to KVXA2.DAT and KVXB2.DAT).
#pragma once

#include "common/module_loop.h"
#include "common/module_registry.h"
#include "deska/page_texts.h"
#include "common/program.h"
#include "deska/income_statement_figures.h"

namespace kovex {

class IncomeExpenseModule : public PlanningModule {
 public:
  IncomeExpenseModule(Program& program, ModuleLoop& loop, IncomeExpense& items, IncomeTotals& totals)
      : program_(program), loop_(loop), items_(items), totals_(totals) {}

  // The two files in regular mode, then the summary start.
  Next Start();

  const OptionBlockTexts& options() const override { return kIncomeExpenseOptions; }
  int number() const override { return kIncomeStatementModule; }
  // The sample figures in demonstration mode, the
  // totals otherwise, then the summary screen.
  Next SummaryStart() override;
  // The summary screen from the figures as they stand.
  Next SummaryAgain() override;
  Next EntryPages() override { return EntryPage(1); }
  void PrintPage(Printer& printer) override;
  bool SaveModuleFiles() override;

 private:
  Next EntryPage(int page);

  Program& program_;
  ModuleLoop& loop_;
  IncomeExpense& items_;
  IncomeTotals& totals_;
};

}  // namespace kovex
