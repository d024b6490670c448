// The economic assumptions module: summary screen and option loop pieces.
#include "deska/economic_assumptions.h"

#include "common/console.h"
#include "common/program.h"
#include "deska/economic_assumptions_entry.h"
#include "deska/economic_assumptions_print.h"

namespace kovex {

namespace {

// Puts up the assumptions summary and returns a Next for whatever follows, so control moves
// between summary, option block and entry pages through returned steps. They share the figures in
// f_: the entry pages change the assumptions in place, and the summary has to run after them so
// that the after-tax rate matches before the printout reads it.
constexpr const char* kSummaryRule = "       -----------------------------------------------------";

}  // namespace

Next EconomicAssumptionsModule::SummaryStart() {
  Console& con = program_.con;
  con.Clear();
  // Has to come before the lines below, because it can rewrite the figures they show; e is a
  // reference into f_, so it sees the result.
  AssumptionsSummaryStep(program_.ctl.mode_flag(), f_);
  const EconomicAssumptions& e = f_.assumptions;
  program_.TitleAndHeading("ECONOMIC ASSUMPTIONS");
  con.LabelledLine("         Investment Income before Taxes:........ ", f_.income.B(3), "$##,###,###");
  con.LabelledLine("         All Cash and Investment Assets:........ ", f_.balance_totals.cash_and_investment_assets, "$##,###,###");
  con.LabelledLine("         ACTUAL Before Tax Rate Of Return:...........", e.actual_before_tax_rate_of_return, "###.##%");
  con.PrintLine(kSummaryRule);
  con.LabelledLine("       F(1) ASSUMED Before Tax Rate Of Return:.......", e.before_tax_yield_rate, "###.##%");
  con.LabelledLine("       F(2) ASSUMED Annual Inflation Rate:...........", e.inflation_rate, "###.##%");
  con.LabelledLine("       F(3) ASSUMED Marginal Tax Bracket:............", e.marginal_tax_bracket, "###.##%");
  con.PrintLine();
  con.LabelledLine("         After Tax Rate USED IN CALCULATIONS:........", e.after_tax_rate, "###.##%");
  con.PrintLine(kSummaryRule);
  con.LabelledLine("         Emergency Fund Guideline (3 Mo-Exp):... ", f_.income_totals.emergency_fund_guideline, "$##,###,###");
  con.LabelledLine("       F(4)  SPECIFIED AMOUNT:.................. ", e.emergency_fund_amount, "$##,###,###");
  con.PrintLine();
  return loop_.OptionBlock(*this);
}

Next EconomicAssumptionsModule::EntryPages() {
  EnterEconomicAssumptions(program_.con, program_.ctl, f_.assumptions, f_.income_totals.emergency_fund_guideline);
  // Hands the summary back as a step instead of calling it. The lambda holds only this, so the
  // module must outlive the returned step.
  return [this] { return SummaryStart(); };
}

void EconomicAssumptionsModule::PrintPage(Printer& printer) { PrintEconomicAssumptions(printer, f_); }

}  // namespace kovex
