// Summary screen and printed page of income protection.
#include "deskd/income_protection_summary.h"

#include <string>

#include "common/module_registry.h"
#include "common/real_math.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

// Shows the income protection results on the screen and on a printed page. Both work them out
// again from the income items, the linked emergency fund and the rates, so neither needs the other
// to have run first. Benefits adds J(2) to J(5) for display only; the gap itself comes from
// ComputeIncomeProtection. With the samples, 2500, 0, 1200 and 800 make 4500, which taken from
// 6000 leaves the gap of 1500.
float Benefits(const IncomeProtectionItems& in) {
  return StoreReal(D(in.J(2)) + D(in.J(3)) + D(in.J(4)) + D(in.J(5)));
}

}  // namespace

IncomeProtectionResult ShowIncomeProtectionSummary(Program& program, const DeskdState& s) {
  Console& con = program.con;
  const ControlRecord& ctl = program.ctl;
  const IncomeProtectionItems& in = s.income;
  // PrintIncomeProtection passes the mode to Linked in the same way; changing one alone could make
  // the screen and the page disagree.
  const float emergency_fund = Linked(s, Demonstration(ctl)).emergency_fund;
  const IncomeProtectionResult r = ComputeIncomeProtection(in, emergency_fund, s.rates);
  const Layout& at = kScreenLayout;
  program.TitleAndHeading(ModuleSubject(kIncomeProtectionModule));
  AmountLine(con, at, "Income Needed while Disabled (Per Month)", in.J(1));
  AmountLine(con, at, "Less Benefits and Income that Continue", Benefits(in));
  UnderFigures(con, at, '-');
  // This is not always the difference of the two lines above: with a need of 6000 and benefits of
  // 11000 it shows 0.
  AmountLine(con, at, "MONTHLY DISABILITY INCOME GAP", r.monthly_gap);
  AmountLine(con, at, "Yearly Disability Income Gap", r.yearly_gap);
  AmountLine(con, at, WithCount("Reserve for a Waiting Period of", in.J(6), "Months"), r.waiting_reserve);
  AmountLine(con, at, "Emergency Fund Set Aside", emergency_fund);
  UnderFigures(con, at, '-');
  // A reserve of 15600 against a fund of 10000 leaves 5600; a fund of 20000 leaves 0, and the
  // excess is not shown.
  AmountLine(con, at, "RESERVE SHORTFALL", r.reserve_shortfall);
  AmountLine(con, at, WithCount("Capital to Pay the Gap for", in.J(7), "Years"), r.capital_equivalent);
  con.PrintLine("  (The Gap is Taken to Grow with Inflation; Most Benefits are Level, so this");
  con.PrintLine("   Errs on the Safe Side)");
  RatesLine(con, s.rates);
  return r;
}

void PrintIncomeProtection(Printer& p, const ControlRecord& ctl, const DeskdState& s) {
  const IncomeProtectionItems& in = s.income;
  const float emergency_fund = Linked(s, Demonstration(ctl)).emergency_fund;
  const IncomeProtectionResult r = ComputeIncomeProtection(in, emergency_fund, s.rates);
  const Layout& at = kPageLayout;
  PageStart(p, ctl, "INCOME PROTECTION ANALYSIS");
  p.PrintLine("         What the Household Would Need if the Earner Could Not Work");
  p.PrintLine();
  PageSection(p, "MONTHLY INCOME WHILE DISABLED (AFTER TAX)");
  AmountLine(p, at, "Income Needed while Disabled", in.J(1));
  p.PrintLine();
  AmountLine(p, at, "Group Disability Benefit", in.J(2));
  AmountLine(p, at, "Individual Disability Policies", in.J(3));
  AmountLine(p, at, "Social Security Disability Benefit", in.J(4));
  AmountLine(p, at, "Other Income that Continues", in.J(5));
  UnderFigures(p, at, '-');
  AmountLine(p, at, "Total Benefits and Income that Continue", Benefits(in));
  p.PrintLine();
  UnderFigures(p, at, '=');
  AmountLine(p, at, "MONTHLY DISABILITY INCOME GAP", r.monthly_gap);
  AmountLine(p, at, "Yearly Disability Income Gap", r.yearly_gap);
  p.PrintLine();
  PageSection(p, "WAITING PERIOD");
  AmountLine(p, at, WithCount("Reserve for a Waiting Period of", in.J(6), "Months"), r.waiting_reserve);
  p.PrintLine("          (Income Needed Less Income that Continues, for Each Month)");
  AmountLine(p, at, "Emergency Fund Set Aside", emergency_fund);
  UnderFigures(p, at, '-');
  AmountLine(p, at, "RESERVE SHORTFALL", r.reserve_shortfall);
  p.PrintLine();
  PageSection(p, "LENGTH OF PROTECTION");
  AmountLine(p, at, WithCount("Capital to Pay the Gap for", in.J(7), "Years"), r.capital_equivalent);
  p.PrintLine("          (The Gap is Taken to Grow with Inflation. Most Disability");
  p.PrintLine("           Benefits are Level, so this Errs on the Safe Side.)");
  p.PrintLine();
  PageRates(p, s.rates);
  // The body has to fill kPageBodyLines, 51. Counting one line for each section rule and two for
  // the rates, the lines above come to 39, and these 12 make up the rest. A line added or removed
  // above has to be balanced here.
  p.EmptyLines(12);
  PageEnd(p, ctl);
}

}  // namespace kovex
