// The economic assumptions printout.
#include "deska/economic_assumptions_print.h"

#include <string>

#include "common/console.h"

namespace kovex {

namespace {

const std::string kRule = std::string(11, ' ') + std::string(55, '-');
const std::string kDots = std::string(11, ' ') + std::string(55, '.');
constexpr const char* kDollarsRule = "                                                   ----------";
constexpr const char* kRateRule = "                                                      -------";

// A labelled line: tab to column 20, the label, the value, line end.
void Labelled(Printer& p, const char* label, float v, const char* picture) {
  p.Tab(20);
  p.Print(label);
  p.PictureLine(v, picture);
}

void Empty(Printer& p, int n) {
  for (int i = 0; i < n; ++i) p.PrintLine();
}

}  // namespace

void PrintEconomicAssumptions(Printer& p, const DeskaFigures& f) {
  const EconomicAssumptions& e = f.assumptions;
  const float guideline = f.income_totals.emergency_fund_guideline;
  p.PrintLine(kRule);
  p.PrintLine("                             ECONOMIC ASSUMPTIONS");
  p.PrintLine("                             --------------------");
  Empty(p, 4);
  Labelled(p, "Current Investment Income:....... ", f.income.B(3), "$###,###");
  Labelled(p, "Cash and Investment Assets:.... ", f.balance_totals.cash_and_investment_assets, "$#,###,###");
  p.PrintLine(kDollarsRule);
  Empty(p, 1);
  Labelled(p, "Actual Before Tax Rate Of Return:..", e.actual_before_tax_rate_of_return, "###.##%");
  p.PrintLine(kRateRule);
  Empty(p, 1);
  p.PrintLine(kDots);
  Empty(p, 1);
  Labelled(p, "Assumed Before Tax Rate Of Return:. ", e.before_tax_yield_rate, "##.##%");
  Labelled(p, "Assumed Annual Inflation Rate:..... ", e.inflation_rate, "##.##%");
  Labelled(p, "Assumed Marginal Tax Bracket:...... ", e.marginal_tax_bracket, "##.##%");
  p.PrintLine(kRateRule);
  Empty(p, 1);
  Labelled(p, "After Tax Rate For Calculations:... ", e.after_tax_rate, "##.##%");
  p.PrintLine("                                                      =======");
  Empty(p, 1);
  p.PrintLine(kRule);
  p.PrintLine("                          EMERGENCY FUND REQUIREMENTS");
  p.PrintLine("                          ---------------------------");
  Empty(p, 3);
  Labelled(p, "GUIDELINE AMOUNT:..............  ", guideline, "$###,###");
  p.Tab(20);
  p.PrintLine("(3 Months Current Expenses)");
  Empty(p, 1);
  Labelled(p, "SPECIFIED AMOUNT:..............  ", e.emergency_fund_amount, "$###,###");
  p.PrintLine(kDollarsRule);
  p.PrintLine(kDots);
  Empty(p, 1);
  const float specified = e.emergency_fund_amount;
  if (specified > guideline) {
    p.Print("           Since this is more than the usual by   $ ");
    float excess = specified - guideline;
    p.PictureLine(excess, "#,###,###");
    p.PrintLine("           Under normal guidelines, less may need to be considered");
    Empty(p, 1);
  } else if (specified < guideline) {
    p.Print("           Since this is less than the usual by   $ ");
    float shortfall = guideline - specified;
    p.PictureLine(shortfall, "#,###,###");
    p.PrintLine("           Under normal guidelines, more may need to be considered");
    Empty(p, 1);
  } else {
    p.PrintLine("           Under normal guidelines, this amount is considered usual.");
    Empty(p, 2);
  }
  p.PrintLine(kRule);
  Empty(p, 25);
}

}  // namespace kovex
