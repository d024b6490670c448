// Module 3, the balance sheet: its start (files or samples), the summary
// screen with its totals, and its part in the module option loop.
#pragma once

#include <functional>
#include <string>

#include "common/module_loop.h"
#include "deska/page_texts.h"
#include "deska/balance_sheet_entry.h"
#include "deska/balance_sheet_totals.h"
#include "deska/economic_assumptions_figures.h"

namespace kovex {

// The figures of DESKA's memory that module 3 reads or sets.
struct BalanceSheetView {
  BalanceSheet& sheet;
  BalanceSheetTotals& totals;
  std::string& date;
  std::string& date_answer;
  float& vested_pension_interest;
  float& retirement_account_assets;
  float& total_yearly_expenses;  // of module 2, for the guideline
  EconomicAssumptions econ;      // the rates and guideline the totals step refreshes
};

class BalanceSheetModule : public PlanningModule {
 public:
  // `write_shared_files` is DESKA's `write shared files`: false when a write
  // failed (the failure has been shown by then).
  BalanceSheetModule(Program& program, ModuleLoop& loop, BalanceSheetView figures,
                     std::function<bool()> write_shared_files)
      : program_(program), loop_(loop), f_(figures), write_shared_files_(std::move(write_shared_files)) {}

  // `module 3 start`: the three files in regular mode (mode flag above 0),
  // the samples otherwise, then the summary with its totals step.
  Next Start();

  const OptionBlockTexts& options() const override { return kBalanceAndAssumptionsOptions; }
  int number() const override { return 3; }
  // The totals step, the summary screen and the option block.
  Next SummaryStart() override;
  // An option answer sent back to the summary: totals step included.
  Next SummaryAgain() override { return SummaryStart(); }
  Next EntryPages() override;
  void PrintPage(Printer& printer) override;
  // After printing or a cancelled print: the screen without the totals step.
  Next AfterPrinting() override { return SummaryScreen(); }
  Next AfterPrintCancelled() override { return SummaryScreen(); }
  // The three files, then the shared planning summary files: the date and
  // the pension figures of page 3 are kept nowhere else, so a save followed
  // by the way back to the main menu must not lose them.
  bool SaveModuleFiles() override;

  // The summary screen from the figures as they stand, ending in the option
  // block.
  Next SummaryScreen();

 private:
  Program& program_;
  ModuleLoop& loop_;
  BalanceSheetView f_;
  std::function<bool()> write_shared_files_;
};

}  // namespace kovex
