// The missing economic assumptions screen.
#include "common/missing_assumptions.h"

#include "common/answers.h"
#include "common/module_loop.h"
#include "common/real_math.h"

namespace kovex {

namespace {

// Stands in for a yield or a bracket of 0 or below.
constexpr float kSmallestRate = 0.00001f;

// Each row ties a figure's getter and setter in SharedFiles to its place in EconomicRates. Taking
// and putting both use this table, so a rate added here goes both ways. The after-tax rate has no
// row: it is worked out from two of the others.
const SharedFigure<EconomicRates> kSharedRates[] = {
    {&SharedFiles::before_tax_yield_rate, &SharedFiles::set_before_tax_yield_rate,
     [](EconomicRates& r) -> float& { return r.yield_rate; }},
    {&SharedFiles::inflation_rate, &SharedFiles::set_inflation_rate,
     [](EconomicRates& r) -> float& { return r.inflation; }},
    {&SharedFiles::marginal_tax_bracket, &SharedFiles::set_marginal_tax_bracket,
     [](EconomicRates& r) -> float& { return r.tax_bracket; }},
};

}  // namespace

EconomicRates TakeSharedRates(const SharedFiles& files) {
  EconomicRates r;
  TakeSharedFigures(files, kSharedRates, r);
  // Must come after the figures are taken, since it is computed from the bracket and the yield.
  r.after_tax_rate = AfterTaxRate(r.tax_bracket, r.yield_rate);
  return r;
}

// `rates` is a copy because the table's accessors need a non-const EconomicRates.
void PutSharedRates(SharedFiles& files, EconomicRates rates) { PutSharedFigures(files, kSharedRates, rates); }

// Asks for the three rates, round after round, until no re-edit is requested. `r` keeps its values
// between rounds, so a second round shows the answers of the first as the current rates. Nothing
// is put into the shared files here; the caller gets the rates back and has to pass them to
// PutSharedRates if they are to be shared.
EconomicRates EnterMissingAssumptions(Console& con, const ControlRecord& ctl, int module, EconomicRates r) {
  // A flag of 0 or below means demonstration, which adds two remarks to the screen; the questions
  // stay the same.
  const bool demonstration = ctl.mode_flag() <= 0;
  for (;;) {
    ModuleTitleLine(con, module, ctl);
    con.PrintLine("NOTE: For This Module to Compute Correctly, You Need to at least have the");
    con.PrintLine("      Data for Economic Assumptions (Module#4) Before Using this Module.");
    if (demonstration) con.PrintLine("      //If you did not do this, the following items would appear//");
    con.PrintLine("      Since the Necessary Data is Not Present, You May Input it Now or,");
    con.PrintLine("      If You Need the Instructions, Press Return Until Modules Menu,");
    con.PrintLine("      Choose Module#4, Input Required Data and then Return to This Module.");
    con.PrintLine();
    con.PrintLine("ECONOMIC ASSUMPTIONS");
    con.PrintLine("--------------------");
    // Not the same test as `demonstration`: a negative flag gets this blank line as well as the
    // demonstration remarks, and only 0 goes without it.
    if (ctl.mode_flag() != 0) con.PrintLine();
    con.LabelledLine("F(1)  Current Before-Tax  Yield Rate:............. % ", r.yield_rate, "##.##");
    // The default is written twice, in the prompt and as the argument 8; the two have to be
    // changed together. The same goes for the 5 and the 25 below.
    ApplyAnswerOrDefault(con.ReadReal("      New Rate  (Press Return for 8%):............ % "), 8, r.yield_rate);
    con.PrintLine();
    con.LabelledLine("F(2)  Current Annual Inflation Rate:.............. % ", r.inflation, "##.##");
    ApplyAnswerOrDefault(con.ReadReal("      New Rate  (Press Return for 5%):............ % "), 5, r.inflation);
    con.PrintLine();
    con.LabelledLine("F(3)  Current Marginal Tax Bracket:............... %", r.tax_bracket, "###.##");
    ApplyAnswerOrDefault(con.ReadReal("      New Rate  (Press Return for 25%):........... % "), 25, r.tax_bracket);
    con.PrintLine();
    // One line is printed either way, so the screen keeps its height.
    if (demonstration) {
      con.PrintLine("      //For Demo we will use 10%, 5% and 35% respectively//");
    } else {
      con.PrintLine();
    }
    // Both replacements come before AfterTaxRate, so it works with rates above 0 even after an
    // answer of 0 or a negative one. Inflation is left as entered and may be 0 or negative.
    if (r.yield_rate <= 0) r.yield_rate = kSmallestRate;
    if (r.tax_bracket <= 0) r.tax_bracket = kSmallestRate;
    // Worked out anew in each round, so it matches the rates finally accepted.
    r.after_tax_rate = AfterTaxRate(r.tax_bracket, r.yield_rate);
    con.Rule();
    if (!ReeditRequested(con, kAssumptionsConfirmation)) break;
  }
  return r;
}

}  // namespace kovex
