// The retirement summary screen and the printed analysis.
#include "deskc/retirement_summary.h"

#include <string>

#include "common/printed_page.h"

namespace kovex {

namespace {

// Brings the retirement figures into their final state, then sets them out on the console and on
// paper. PrepareRetirementSummary is the one routine here that changes them: it edits them in
// place and copies three results to the shared records, so it has to run before either output.
// ShowRetirementSummary and PrintRetirementAnalysis take the figures as const and format them,
// asking FutureNetAmount for the net amount. Both change their wording on AverageInUse and
// shortfall_not_fundable.
const std::string kLongRule(79, '-');

// The column of the printed page's figure lines.
constexpr int kColumn = 10;

// True for zero and for negative flags alike. PrepareRetirementSummary tests for exactly 0 as
// well, which is a narrower case.
bool Demonstration(const ControlRecord& ctl) { return ctl.mode_flag() <= 0; }

// One source of retirement income on the printed page: its balance at
// retirement, the growth it had, its yearly additions and its monthly
// earnings at the after-tax rate.
struct Source {
  const char* balance_label;
  float balance;
  float growth_rate;
  const char* growth_label;
  // The amount that growth_rate is applied to, printed in brackets after the growth label; balance
  // above is the figure at retirement.
  float base;
  float additions;
  const char* earnings_label;
  float earnings;
  // Kept apart from growth_rate because IRA and pension money grows at a before-tax rate but earns
  // at an after-tax one. For cash the two are the same rate.
  float earnings_rate;
};

// Takes six lines of the page, the last of them empty, so the three sources fill 18. A line added
// here lengthens the page by three.
void PrintSource(Printer& p, const Source& s) {
  p.Tab(kColumn);
  p.LabelledLine(s.balance_label, s.balance, "$#,###,###");
  p.Tab(kColumn);
  p.Print("  (");
  p.Picture(s.growth_rate, "##.##%");
  p.Print(s.growth_label);
  p.Picture(s.base, "$#,###,###");
  p.PrintLine(")");
  p.Tab(kColumn);
  p.LabelledLine(" Includes Yearly Additions of:............. ", s.additions, "$###,###");
  p.Tab(kColumn);
  p.LabelledLine(s.earnings_label, s.earnings, "$###,###");
  p.Tab(kColumn);
  p.Print("  (At ");
  p.Picture(s.earnings_rate, "##.##%");
  p.PrintLine(" After-Tax Rate of Earnings)             --------");
  p.PrintLine();
}

// Prints two lines: the adjusted benefit as the amount, then the yearly rate and the unadjusted
// benefit in brackets. Nothing is worked out here, so the caller must pass an adjusted figure that
// belongs to that rate and benefit.
void PrintBenefit(Printer& p, const char* label, float adjusted, float rate, float benefit) {
  p.Tab(kColumn);
  p.LabelledLine(label, adjusted, "$###,###");
  p.Tab(kColumn);
  p.Print("  (");
  p.Picture(rate, "##.##%");
  p.Print(" Yearly Increase in ");
  p.Picture(benefit, "$##,###");
  p.PrintLine(" Monthly Benefit)--------");
}

}  // namespace

// Each step sees what the one before it left, so the order counts: the sample figures go in first
// and pass through the same clearing as entered ones, and the shared records are filled last.
void PrepareRetirementSummary(const ControlRecord& ctl, RetirementState& s) {
  RetirementFigures& f = s.fig;
  if (Demonstration(ctl)) ApplySampleFigures(f);
  ClearAgeAbove98(f);
  // An average runs from the retirement age as entered.
  if (f.AverageInUse()) {
    f.retirement_age = f.retirement_age_entered;
    // Keeps the years in step with the age just put back: an entered age of 65 and a current age
    // of 40 give 25. The subtraction is done in double and StoreReal turns it into the stored
    // float.
    f.years_to_go = StoreReal(static_cast<double>(f.retirement_age_entered) - f.current_age);
  }
  ClearTinyResults(f);
  // Comes after ClearTinyResults so that the clearing cannot touch what is restored. A flag of -1
  // gets the sample figures above but not this step.
  if (ctl.mode_flag() == 0) RestoreSampleResults(f);
  // Copied after the last change to the figures, so the shared records hold the same three values
  // as the screen. This touches the records in memory and writes no file.
  s.shared.set_retirement_total_to_have(f.total_to_have);
  s.shared.set_lump_sum_to_invest_now(f.lump_sum_now);
  s.shared.set_yearly_additions_required(f.yearly_additions);
}

void ShowRetirementSummary(Program& program, const RetirementFigures& f) {
  Console& con = program.con;
  con.Clear();
  program.TitleAndHeading("RETIREMENT PLANNING");
  const bool average = f.AverageInUse();
  con.Print("Current Age:.. ");
  con.Number(f.current_age);
  con.Print("   Retirement Age:.... ");
  con.Number(f.retirement_age);
  con.Print("   Years to Go:....... ");
  con.Number(f.years_to_go);
  con.PrintLine();

  con.LabelledLine("Monthly Income in Current Dollars:........ ", f.desired_income, "$#,###,###");
  con.LabelledLine("Monthly Income in Future Dollars:......... ", f.income_required, "$#,###,###");
  // Each branch prints exactly one line, so the rows below do not move. The average wording needs
  // 78 columns with its two pictures filled in, which is why it starts near the left edge.
  if (!average) {
    con.Print("                           (Amount Adjusted for ");
    con.Picture(f.inflation, "##.##%");
    con.PrintLine(" Rate of Inflation)");
  } else {
    con.Print("  (Amount Adjusted for ");
    con.Picture(f.inflation, "##.##%");
    con.Print(" Rate of Inflation & Average Increase to Age ");
    con.Picture(f.average_to_age, "###");
    con.PrintLine(")");
  }
  con.LabelledLine("         Total Future Income Amounts:..... ", f.total_future_income, "$#,###,###");
  con.PrintLine("                                           ------------");
  // The sign carries the meaning: a minus is a shortfall, as the label says.
  con.LabelledLine("         Future Net Amount (Over/-Short):. ", f.FutureNetAmount(), "$#,###,###");
  con.PrintLine(kLongRule);
  con.LabelledLine("At Retirement Requirements to Fund/Mo.:.. ", f.amount_to_fund, "$##,###,###");
  con.LabelledLine("AT RETIREMENT TOTAL TO HAVE:............. ", f.total_to_have, "$##,###,###");
  con.LabelledLine("Lump-Sum Now to Invest:.................. ", f.lump_sum_now, "$##,###,###");
  // Where no capital can fund the shortfall, this line says so in place of
  // the rate the (zero) figures above are based on.
  con.Print(f.shortfall_not_fundable ? "   (Shortfall CANNOT BE FUNDED at an After-Tax "
                                     : "                            (Based on After-Tax ");
  con.Picture(f.after_tax_rate, "##.##%");
  con.PrintLine(" Rate of Return)");
  con.LabelledLine("Yearly Additions Required to Meet Goal:.. ", f.yearly_additions, "$##,###,###");
  // The rule under this line is the first line of the option block.
}

// Every choice of wording below comes out at the same number of lines, which keeps the page length
// fixed; the four laser printer lines come before the page proper. Keep the branches balanced when
// changing one.
void PrintRetirementAnalysis(Printer& p, const ControlRecord& ctl, const RetirementFigures& f) {
  const bool average = f.AverageInUse();
  const float inflation = f.inflation;
  // The heading stands where this page has always had it, a column left of
  // the centred heading of the other modules' pages.
  if (Is(ctl.printer_type(), 1)) p.EmptyLines(4);

  PageRule(p);
  // Flag 4 alone gives the title without SAMPLE. This is a different test from Demonstration,
  // which asks for zero or below.
  if (Is(ctl.mode_flag(), 4)) {
    p.PrintLine("                         PERSONAL RETIREMENT ANALYSIS");
    p.PrintLine("                         ----------------------------");
  } else {
    p.PrintLine("                     SAMPLE PERSONAL RETIREMENT ANALYSIS");
    p.PrintLine("                     -----------------------------------");
  }
  p.PrintLine();
  p.Print("         Illustration for Retirement in");
  p.Number(f.years_to_go);
  p.Print("years at age: ");
  p.Number(f.retirement_age);
  p.PrintLine();
  p.PrintLine();
  p.LabelledLine(kColumn, "Monthly Income Desired in Current Dollars:.." "........ ", f.desired_income, "$###,###");
  p.PrintLine();
  p.LabelledLine(kColumn, "Monthly Income Required in Future Dollars:.." "........ ", f.income_required, "$###,###");
  p.Tab(kColumn);
  p.Print(" (Amount  adjusted for ");
  p.Picture(inflation, "##.##%");
  if (!average) {
    p.PrintLine(" Annual Inflation)      --------");
  } else {
    p.PrintLine(" Inflation and for the Average");
    p.Print("           Increase from Retirement Age and Age ");
    p.Picture(f.average_to_age, "###");
    p.PrintLine(")");
  }
  PageRule(p);

  p.PrintLine("    RETIREMENT INCOME SOURCES                                  Amount");
  p.PrintLine("    -------------------------                                 --------");
  // The average wording above takes two lines where the plain one takes one. Leaving out this
  // empty line makes up for it, so the sources start at the same height either way.
  if (!average) p.PrintLine();
  // The rows stand in print order. Cash uses after_tax_rate for both growth and earnings; the IRA
  // and pension rows each pair a before-tax growth rate with their own after-tax earnings rate.
  const Source sources[] = {
      {" Balance of Cash & Investments:.......... ", f.cash_at_retirement, f.after_tax_rate,
       " After-Tax Growth Rate on ", f.reserved_cash, f.yearly_contribution,
       " Monthly Earnings on Cash & Investments:............ ", f.cash_earnings, f.after_tax_rate},
      {" Balance of IRA/Keogh & Annuities:....... ", f.ira_at_retirement, f.ira_rate,
       " Before-Tax Growth Rate on ", f.ira_balance, f.ira_additions,
       " Monthly Earnings on IRA/Keogh & Annuities:......... ", f.ira_earnings, f.ira_after_tax_rate},
      {" Balance of Pension Investments:......... ", f.pension_at_retirement, f.pension_rate,
       " Before-Tax Growth Rate on ", f.pension_balance, f.pension_additions,
       " Monthly Earnings on Pension Accounts:.............. ", f.pension_earnings, f.pension_after_tax_rate},
  };
  for (const Source& src : sources) PrintSource(p, src);
  PrintBenefit(p, " Estimated Monthly Social Security Benefits:........ ", f.social_security_adjusted,
               f.social_security_rate, f.social_security);
  p.PrintLine();
  PrintBenefit(p, " Estimated Other Monthly Retirement Benefits:....... ", f.other_benefit_adjusted,
               f.other_benefit_rate, f.other_benefit);
  p.PrintLine("                                                            ------------");
  p.LabelledLine(kColumn, "        TOTAL Estimated Future Monthly Income:..... " " ", f.total_future_income, "$###,###");
  p.PrintLine("                                                              ========");
  // The same call as on the screen, so a shortfall is negative here too, although this label does
  // not mention the sign.
  p.LabelledLine(kColumn, "        Future Net Amount to Fund:.................  ", f.FutureNetAmount(), "$###,###");
  PageRule(p);

  p.PrintLine("    RETIREMENT FUNDING REQUIREMENTS                           Amount");
  p.PrintLine("    -------------------------------                        ------------");
  p.LabelledLine(kColumn, "At Retirement Monthly Income to Fund:......." "....... " " ", f.amount_to_fund, "$###,###");
  p.Tab(kColumn);
  p.Print(" (Net Amount adjusted for ");
  p.Picture(inflation, "##.##%");
  p.PrintLine(" Annual Inflation)   --------");
  p.PrintLine();
  p.LabelledLine(kColumn, "To provide for desired income needed is:." "....... " " ", f.total_to_have, "$##,###,###");
  p.Tab(kColumn);
  p.PrintLine(" (Which will not be depleted during retirement)");
  // A sale of 1 or less counts as none: 0 or 1 prints an empty line, 5000 prints the bracketed
  // one. Either way one line is used.
  if (f.sale_of_assets > 1) {
    p.Tab(kColumn);
    p.Print(" (Includes Sale of Assets at Retirement:." "....... " " ");
    p.Picture(f.sale_of_assets, "$##,###,###");
    p.PrintLine(")");
  } else {
    p.PrintLine();
  }
  p.PrintLine();
  p.LabelledLine(kColumn, "Can be Funded with a Lump-Sum Now of:...." "....... " " ", f.lump_sum_now, "$##,###,###");
  p.Tab(kColumn);
  // Follows the same flag as the screen, so both give the same reason for the lump sum and yearly
  // additions shown around it.
  p.Print(f.shortfall_not_fundable ? " (Shortfall CANNOT BE FUNDED at a " : " (Based on a ");
  p.Picture(f.after_tax_rate, "##.##%");
  p.PrintLine(" After-Tax Rate of Growth)");
  p.PrintLine();
  p.LabelledLine(kColumn, "or Yearly Additions to Retirement Fund of:...... " " ", f.yearly_additions, "$##,###,###");
  PageEnd(p, ctl);
}

}  // namespace kovex
