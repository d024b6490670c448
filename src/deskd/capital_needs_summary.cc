// Summary screen and printed page of capital needs.
#include "deskd/capital_needs_summary.h"

#include <string>

#include "common/module_registry.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

// The line that names the module 7 result: the insurance still needed, or
// the surplus of resources over needs.
void CapitalResultLine(LineWriter& out, const Layout& at, const CapitalNeedsResult& r) {
  // When resources exactly equal needs both results are 0, and the line reads as additional
  // insurance of zero.
  if (r.surplus > 0) {
    AmountLine(out, at, "SURPLUS - NO ADDITIONAL INSURANCE NEEDED", r.surplus);
  } else {
    AmountLine(out, at, "ADDITIONAL LIFE INSURANCE NEEDED", r.additional_insurance);
  }
}

}  // namespace

CapitalNeedsResult ShowCapitalNeedsSummary(Program& program, const DeskdState& s) {
  Console& con = program.con;
  const CapitalNeedsItems& in = s.capital;
  // Worked out from the state at each showing, so a changed input or rate appears without any
  // stored result to refresh.
  const CapitalNeedsResult r = ComputeCapitalNeeds(in, s.rates);
  const Layout& at = kScreenLayout;
  program.TitleAndHeading(ModuleSubject(kCapitalNeedsModule));
  AmountLine(con, at, "Final Expenses (Funeral, Estate, Medical)", in.I(1));
  AmountLine(con, at, "Debts to Pay Off", in.I(2));
  AmountLine(con, at, "Emergency Fund", in.I(3));
  AmountLine(con, at, "Education Fund", in.I(4));
  AmountLine(con, at, "Other Capital Needs", in.I(5));
  con.Print("Family Income Gap of ");
  con.Picture(r.monthly_gap, "$##,###");
  con.PrintLine(WithCount(" a Month for", in.I(7), "Years"));
  AmountLine(con, at, "   Capital to Provide that Income", r.income_capital);
  UnderFigures(con, at, '-');
  AmountLine(con, at, "TOTAL CAPITAL NEEDS", r.total_needs);
  // The screen gives I(9) and I(10) as one sum to save a row; the printed page lists them
  // separately before their total.
  AmountLine(con, at, "Life Insurance in Force and Assets Available", r.resources);
  UnderFigures(con, at, '-');
  CapitalResultLine(con, at, r);
  RatesLine(con, s.rates);
  // Hands back the figures just shown, so a caller can use them without computing again.
  // CapitalNeedsModule::ShowSummary ignores them.
  return r;
}

// Computes its own result instead of taking the one from the screen. The two agree as long as the
// inputs and rates have not changed in between.
void PrintCapitalNeeds(Printer& p, const ControlRecord& ctl, const DeskdState& s) {
  const CapitalNeedsItems& in = s.capital;
  const CapitalNeedsResult r = ComputeCapitalNeeds(in, s.rates);
  const Layout& at = kPageLayout;
  PageStart(p, ctl, "CAPITAL NEEDS ANALYSIS");
  p.PrintLine("         What the Household Would Need if the Insured Person Died Now");
  p.PrintLine();
  PageSection(p, "CAPITAL NEEDS");
  AmountLine(p, at, "Final Expenses (Funeral, Estate, Medical)", in.I(1));
  p.PrintLine();
  AmountLine(p, at, "Debts to Pay Off", in.I(2));
  p.PrintLine();
  AmountLine(p, at, "Emergency Fund", in.I(3));
  p.PrintLine();
  AmountLine(p, at, "Education Fund (Today's Dollars)", in.I(4));
  p.PrintLine();
  AmountLine(p, at, "Other Capital Needs", in.I(5));
  p.PrintLine();
  PageSection(p, "INCOME FOR THE FAMILY");
  AmountLine(p, at, "Monthly Income the Family Needs (Today's $)", in.I(6));
  // Printed as entered, with the word Less standing for the subtraction. If it exceeds the income
  // needed, the gap below shows 0 and not a negative amount: 6000 less 7000 gives 0.
  AmountLine(p, at, "Less Monthly Income Survivors Will Have", in.I(8));
  UnderFigures(p, at, '-');
  AmountLine(p, at, "Monthly Income Gap", r.monthly_gap);
  p.PrintLine();
  // I(7) is skipped in the list above because it appears here, inside the label, as the number of
  // years the capital has to last.
  AmountLine(p, at, WithCount("Capital to Provide that Income for", in.I(7), "Years"), r.income_capital);
  p.Print("          (Income Grown with ");
  p.Picture(s.rates.inflation, "##.##%");
  p.Print(" Inflation, Invested at ");
  p.Picture(s.rates.after_tax, "##.##%");
  p.PrintLine(" After Tax)");
  p.PrintLine();
  PageSection(p, "NEEDS AND RESOURCES");
  AmountLine(p, at, "TOTAL CAPITAL NEEDS", r.total_needs);
  p.PrintLine();
  AmountLine(p, at, "Life Insurance in Force", in.I(9));
  AmountLine(p, at, "Assets Available", in.I(10));
  UnderFigures(p, at, '-');
  AmountLine(p, at, "Total Resources", r.resources);
  p.PrintLine();
  UnderFigures(p, at, '=');
  CapitalResultLine(p, at, r);
  p.PrintLine();
  PageRates(p, s.rates);
  // Fills the page out to its length. Nothing above is printed conditionally except the result
  // line, which takes one line in either form, so a fixed count works; adjust it when adding or
  // removing a line.
  p.EmptyLines(7);
  PageEnd(p, ctl);
}

}  // namespace kovex
