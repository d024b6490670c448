// The economic assumptions printout.
#include "deska/economic_assumptions_print.h"

#include <string>

#include "common/console.h"
#include "common/real_math.h"

namespace kovex {

namespace {

// Prints the assumptions page from the stored figures without recomputing any rate, so the summary
// must have been shown since the last change. The rates come first, then the emergency fund with a
// closing remark chosen by comparing the specified amount with the guideline. Each of the three
// remarks takes the same number of lines, which keeps the page length fixed.
const std::string kRule = std::string(11, ' ') + std::string(55, '-');
const std::string kDots = std::string(11, ' ') + std::string(55, '.');
constexpr const char* kDollarsRule = "                                                   ----------";
constexpr const char* kRateRule = "                                                      -------";

// The column of the labelled lines.
constexpr int kLabelColumn = 20;

}  // namespace

// The page is 41 lines up to the closing rule, followed by the 25 empty ones, 66 in all. Adding or
// removing a line here shifts everything below it, and the tests check lines by their position.
void PrintEconomicAssumptions(Printer& p, const DeskaFigures& f) {
  const EconomicAssumptions& e = f.assumptions;
  const float guideline = f.income_totals.emergency_fund_guideline;
  p.PrintLine(kRule);
  p.PrintLine("                             ECONOMIC ASSUMPTIONS");
  p.PrintLine("                             --------------------");
  p.EmptyLines(4);
  p.LabelledLine(kLabelColumn, "Current Investment Income:....... ", f.income.B(3), "$###,###");
  p.LabelledLine(kLabelColumn, "Cash and Investment Assets:.... ", f.balance_totals.cash_and_investment_assets, "$#,###,###");
  p.PrintLine(kDollarsRule);
  p.EmptyLines(1);
  p.LabelledLine(kLabelColumn, "Actual Before Tax Rate Of Return:..", e.actual_before_tax_rate_of_return, "###.##%");
  p.PrintLine(kRateRule);
  p.EmptyLines(1);
  p.PrintLine(kDots);
  p.EmptyLines(1);
  p.LabelledLine(kLabelColumn, "Assumed Before Tax Rate Of Return:. ", e.before_tax_yield_rate, "##.##%");
  p.LabelledLine(kLabelColumn, "Assumed Annual Inflation Rate:..... ", e.inflation_rate, "##.##%");
  p.LabelledLine(kLabelColumn, "Assumed Marginal Tax Bracket:...... ", e.marginal_tax_bracket, "##.##%");
  p.PrintLine(kRateRule);
  p.EmptyLines(1);
  p.LabelledLine(kLabelColumn, "After Tax Rate For Calculations:... ", e.after_tax_rate, "##.##%");
  p.PrintLine("                                                      =======");
  p.EmptyLines(1);
  p.PrintLine(kRule);
  p.PrintLine("                          EMERGENCY FUND REQUIREMENTS");
  p.PrintLine("                          ---------------------------");
  p.EmptyLines(3);
  p.LabelledLine(kLabelColumn, "GUIDELINE AMOUNT:..............  ", guideline, "$###,###");
  p.Tab(kLabelColumn);
  p.PrintLine("(3 Months Current Expenses)");
  p.EmptyLines(1);
  p.LabelledLine(kLabelColumn, "SPECIFIED AMOUNT:..............  ", e.emergency_fund_amount, "$###,###");
  p.PrintLine(kDollarsRule);
  p.PrintLine(kDots);
  p.EmptyLines(1);
  const float specified = e.emergency_fund_amount;
  // An exact float comparison: only an amount equal to the guideline counts as usual, which is
  // what Return at F(4) produces.
  if (specified > guideline) {
    // Print leaves the line open so that the amount follows on the same line.
    p.Print("           Since this is more than the usual by   $ ");
    // The larger value comes first in both branches, so the printed difference is positive: 40000
    // against 9000 gives 31,000 here, and 20000 against 25250 gives 5,250 below.
    float excess = StoreReal(D(specified) - D(guideline));
    p.PictureLine(excess, "#,###,###");
    p.PrintLine("           Under normal guidelines, less may need to be considered");
    p.EmptyLines(1);
  } else if (specified < guideline) {
    p.Print("           Since this is less than the usual by   $ ");
    float shortfall = StoreReal(D(guideline) - D(specified));
    p.PictureLine(shortfall, "#,###,###");
    p.PrintLine("           Under normal guidelines, more may need to be considered");
    p.EmptyLines(1);
  } else {
    p.PrintLine("           Under normal guidelines, this amount is considered usual.");
    // Two empty lines instead of one, since this remark is a single line where the others take
    // two.
    p.EmptyLines(2);
  }
  p.PrintLine(kRule);
  p.EmptyLines(25);
}

}  // namespace kovex
