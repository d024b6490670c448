// The balance sheet module: start, summary screen and option loop pieces.
#include "deska/balance_sheet.h"

#include "common/console.h"
#include "common/program.h"
#include "deska/balance_sheet_entry.h"
#include "deska/balance_sheet_print.h"

namespace kovex {

namespace {

// One row of the asset block. The label brings its own indent, dots and dollar sign, so labels
// must stay equally long for the amounts to line up.
struct GroupLine {
  const char* label;
  float value;
};

}  // namespace

// A mode flag above 0 reads the stored files; zero or less loads samples chosen by the flag, and
// only that branch passes the date to be filled in.
Next BalanceSheetModule::Start() {
  if (program_.ctl.mode_flag() > 0) {
    ReadBalanceSheetFiles(program_.store, f_.balance_sheet);
  } else {
    LoadBalanceSheetSamples(program_.ctl.mode_flag(), f_.balance_sheet, f_.balance_sheet_date);
  }
  return SummaryStart();
}

// Totals are worked out here and kept in f_, where both the screen and PrintPage take them.
// Anything that changes the figures must come back through this step, or old totals are shown.
Next BalanceSheetModule::SummaryStart() {
  BalanceSheetTotalsStep(f_);
  return SummaryScreen();
}

// Draws from the totals as they stand without recomputing them, then hands control to the option
// loop. Insurance and pension are single fields, so they come straight from the balance sheet.
Next BalanceSheetModule::SummaryScreen() {
  Console& con = program_.con;
  const BalanceSheetTotals& t = f_.balance_totals;
  program_.TitleLine();
  con.Rule();
  con.Print("BALANCE SHEET     ");
  con.PrintLine(f_.balance_sheet_date);
  con.PrintLine("---------------------------------");
  const GroupLine groups[] = {
      {"             Total Cash Assets:................ $ ", t.total_cash_assets},
      {"             Total Investment Assets:..........   ", t.total_investment_assets},
      {"             Cash Value of Insurance:..........   ", f_.balance_sheet.d11},
      {"             IRA/Keogh/Pension Assets:.........   ", f_.balance_sheet.ira_keogh_pension_assets},
      {"             Total Fixed Assets:...............   ", t.total_fixed_assets},
      {"             Total Other Assets:...............   ", t.total_other_assets},
  };
  for (const GroupLine& g : groups) {
    con.LabelledLine(g.label, g.value, "#,###,###");
  }
  con.PrintLine("                                                -----------   -----------");
  con.LabelledLine("             TOTAL PERSONAL ASSETS:.......................... ", t.total_personal_assets, "$##,###,###");
  con.PrintLine("                                                              -----------");
  con.LabelledLine("             TOTAL LIABILITIES:.............................. ", t.total_liabilities, "$##,###,###");
  con.PrintLine("                                                              -----------");
  // Net worth is derived from the totals at each drawing, not read from a field.
  con.LabelledLine("             PERSONAL NET WORTH:............................. ", NetWorth(t), "$##,###,###");
  con.PrintLine("                                                              ===========");
  return loop_.OptionBlock(*this);
}

Next BalanceSheetModule::EntryPages() {
  program_.con.Clear();
  EnterBalanceSheet(program_.con, program_.ctl, f_);
  // Returned as the next step, not called, so it runs after this method has ended; it captures
  // this, so the module must still exist then.
  return [this] { return SummaryStart(); };
}

void BalanceSheetModule::PrintPage(Printer& printer) {
  PrintPersonalBalanceSheet(printer, f_.balance_sheet, f_.balance_totals, f_.balance_sheet_date);
}

// The shared files are written only once the balance sheet files have succeeded. False can
// therefore mean that the first set is already on disk and the second is not.
bool BalanceSheetModule::SaveModuleFiles() {
  return WriteBalanceSheetFiles(program_.con, program_.store, f_.balance_sheet) && write_shared_files_();
}

}  // namespace kovex
