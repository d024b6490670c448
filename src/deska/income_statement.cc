// The income and expense module: summary start and summary screen.
#include "deska/income_statement.h"

#include "common/real_math.h"
#include "deska/income_statement_entry.h"
#include "deska/income_statement_files.h"
#include "deska/income_statement_print.h"

namespace kovex {

namespace {

// Summary labels start at this column and are followed by seven dots.
constexpr int kLabelColumn = 8;
// The dots go onto every label passed to Line, including labels that already end in dots, so the
// literals in SummaryAgain are seven characters shorter than what appears on screen.
constexpr const char* kDots = ".......";

void Line(Console& con, const char* label, float value, const char* picture) {
  con.LabelledLine(kLabelColumn, std::string(label) + kDots, value, picture);
}

}  // namespace

// Reading comes first because SummaryStart works the totals out from items_. With a mode flag of 0
// or less no file is read and the sample figures fill items_ instead.
Next IncomeExpenseModule::Start() {
  if (program_.ctl.mode_flag() > 0) ReadIncomeFiles(program_.store, items_);
  return SummaryStart();
}

Next IncomeExpenseModule::SummaryStart() {
  const float mode = program_.ctl.mode_flag();
  LoadSampleIncomeFigures(mode, items_, totals_);
  // Mode 0 skips this and relies on the expense total that the sample load sets. A negative mode
  // loads the samples and then also totals them, and a positive mode only totals.
  if (mode != 0) ComputeIncomeTotals(items_, totals_);
  return SummaryAgain();
}

// Income, housing and transportation totals are refreshed here, but total_yearly_expenses is used
// as SummaryStart left it.
Next IncomeExpenseModule::SummaryAgain() {
  Console& con = program_.con;
  ComputeShownIncomeTotals(items_, totals_);
  const IncomeTotals& t = totals_;
  program_.TitleAndHeading("INCOME & EXPENSE STATEMENT");
  Line(con, "Your Yearly Salary Income:.....", items_.B(1), "   $#,###,###");
  Line(con, "Spouse's Yearly Salary Income:.", items_.B(2), "    #,###,###");
  Line(con, "Total Yearly Investment Income:", items_.B(3), "    #,###,###");
  Line(con, "Total Yearly Other Income:.....", items_.B(4), "    #,###,###");
  con.PrintLine("                                                ----------    ----------");
  Line(con, "TOTAL PERSONAL YEARLY INCOME:................", t.total_yearly_income, "   $#,###,###");
  con.PrintLine("                                                              ==========");
  // Expenses are negated so that the column reads as a subtraction: with the samples 113000,
  // -101000, then 12000 undistributed.
  Line(con, "TOTAL EXPENSES:..............................", -t.total_yearly_expenses, "    #,###,###");
  con.PrintLine("                                                              ----------");
  const float undistributed = Undistributed(t);
  Line(con, "UNDISTRIBUTED/-SHORTAGE:.....................", undistributed, "   $#,###,###");
  con.PrintLine("                                                              ----------");
  con.PictureLine(t.total_yearly_income, "                                                              $#,###,###");
  con.PrintLine("                                                              ==========");
  return loop_.OptionBlock(*this);
}

// Each outcome is handed back as a step for the caller to run, so EntryPage returns before the
// next page begins. The steps capture this, so the module must outlive them. Page 6 leads to
// SummaryStart, which recomputes the totals, or in mode 0 puts the samples back over the amounts
// entered.
Next IncomeExpenseModule::EntryPage(int page) {
  if (IncomeEntryPage(program_.con, program_.ctl, items_, page)) return [this, page] { return EntryPage(page); };
  if (page < kIncomeEntryPages) return [this, page] { return EntryPage(page + 1); };
  return [this] { return SummaryStart(); };
}

void IncomeExpenseModule::PrintPage(Printer& printer) { PrintIncomeStatement(printer, items_, totals_); }

bool IncomeExpenseModule::SaveModuleFiles() { return WriteIncomeFiles(program_.con, program_.store, items_); }

}  // namespace kovex
