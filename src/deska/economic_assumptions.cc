// The economic assumptions module: summary screen and option loop pieces.
#include "deska/economic_assumptions.h"

#include "common/console.h"
#include "common/program.h"
#include "deska/economic_assumptions_entry.h"
#include "deska/economic_assumptions_print.h"

namespace kovex {

namespace {

constexpr const char* kSummaryRule = "       -----------------------------------------------------";

}  // namespace

Next EconomicAssumptionsModule::SummaryStart() {
  Console& con = program_.con;
  con.Clear();
  AssumptionsSummaryStep(program_.ctl.mode_flag(), f_);
  const EconomicAssumptions& e = f_.assumptions;
  program_.TitleAndHeading("ECONOMIC ASSUMPTIONS");
  con.Print("         Investment Income before Taxes:........ ");
  con.PictureLine(f_.income.B(3), "$##,###,###");
  con.Print("         All Cash and Investment Assets:........ ");
  con.PictureLine(f_.balance_totals.cash_and_investment_assets, "$##,###,###");
  con.Print("         ACTUAL Before Tax Rate Of Return:...........");
  con.PictureLine(e.actual_before_tax_rate_of_return, "###.##%");
  con.PrintLine(kSummaryRule);
  con.Print("       F(1) ASSUMED Before Tax Rate Of Return:.......");
  con.PictureLine(e.before_tax_yield_rate, "###.##%");
  con.Print("       F(2) ASSUMED Annual Inflation Rate:...........");
  con.PictureLine(e.inflation_rate, "###.##%");
  con.Print("       F(3) ASSUMED Marginal Tax Bracket:............");
  con.PictureLine(e.marginal_tax_bracket, "###.##%");
  con.PrintLine();
  con.Print("         After Tax Rate USED IN CALCULATIONS:........");
  con.PictureLine(e.after_tax_rate, "###.##%");
  con.PrintLine(kSummaryRule);
  con.Print("         Emergency Fund Guideline (3 Mo-Exp):... ");
  con.PictureLine(f_.income_totals.emergency_fund_guideline, "$##,###,###");
  con.Print("       F(4)  SPECIFIED AMOUNT:.................. ");
  con.PictureLine(e.emergency_fund_amount, "$##,###,###");
  con.PrintLine();
  return loop_.OptionBlock(*this);
}

Next EconomicAssumptionsModule::EntryPages() {
  EnterEconomicAssumptions(program_.con, program_.ctl, f_.assumptions, f_.income_totals.emergency_fund_guideline);
  return [this] { return SummaryStart(); };
}

void EconomicAssumptionsModule::PrintPage(Printer& printer) { PrintEconomicAssumptions(printer, f_); }

}  // namespace kovex
