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

void LoadSampleAssumptions(float mode_flag, const EconomicAssumptions& e) {
  if (mode_flag > 0) return;
  e.investment_income = 12000;
  e.cash_and_investment_assets = 173200;
  e.actual_before_tax_rate_of_return = 6.93f;
  e.before_tax_yield_rate = 10;
  e.inflation_rate = 5;
  e.marginal_tax_bracket = 35;
  e.after_tax_rate = 6.5f;
  e.emergency_fund_guideline = 25250;
  e.emergency_fund_amount = 20000;
}

Next EconomicAssumptionsModule::SummaryStart() {
  Console& con = program_.con;
  const EconomicAssumptions& e = econ_;
  con.Clear();
  LoadSampleAssumptions(program_.ctl.mode_flag(), e);
  program_.TitleAndHeading("ECONOMIC ASSUMPTIONS");
  con.Print("         Investment Income before Taxes:........ ");
  con.PictureLine(e.investment_income, "$##,###,###");
  con.Print("         All Cash and Investment Assets:........ ");
  con.PictureLine(e.cash_and_investment_assets, "$##,###,###");
  RefreshActualRate(e);
  if (e.actual_before_tax_rate_of_return > 1000) e.actual_before_tax_rate_of_return = 0;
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
  e.after_tax_rate = AfterTaxRate(e.marginal_tax_bracket, e.before_tax_yield_rate);
  con.Print("         After Tax Rate USED IN CALCULATIONS:........");
  con.PictureLine(e.after_tax_rate, "###.##%");
  con.PrintLine(kSummaryRule);
  con.Print("         Emergency Fund Guideline (3 Mo-Exp):... ");
  con.PictureLine(e.emergency_fund_guideline, "$##,###,###");
  con.Print("       F(4)  SPECIFIED AMOUNT:.................. ");
  con.PictureLine(e.emergency_fund_amount, "$##,###,###");
  con.PrintLine();
  return loop_.OptionBlock(*this);
}

Next EconomicAssumptionsModule::EntryPages() {
  EnterEconomicAssumptions(program_.con, program_.ctl, econ_);
  return [this] { return SummaryStart(); };
}

void EconomicAssumptionsModule::PrintPage(Printer& printer) { PrintEconomicAssumptions(printer, econ_); }

}  // namespace kovex
