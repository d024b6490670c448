// Summary screens and printed pages of capital needs, income protection and
// the tax and inflation impact.
#include "deskd/deskd_summary.h"

#include <string>

#include "common/format.h"
#include "common/real_math.h"
#include "common/module_registry.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

// "<text> <plain number> <unit>": a label holding a count of months or years.
std::string WithCount(std::string_view text, float count, std::string_view unit) {
  // Callers pass text and unit with no blank at the join: FormatPlain brings one before and one
  // after the number, so "for", 20 and "Years" give "for 20 Years".
  std::string s(text);
  s += FormatPlain(count);
  s += unit;
  return s;
}

// The line that names the module 7 result: the insurance still needed, or
// the surplus of resources over needs.
void CapitalResultLine(LineWriter& out, const Layout& at, const CapitalNeedsResult& r) {
  // Only one of the two lines is printed. Resources of 1,080,000 against needs of 926,005 show a
  // surplus of 153,995; a surplus of exactly 0 falls to the insurance line.
  if (r.surplus > 0) {
    AmountLine(out, at, "SURPLUS - NO ADDITIONAL INSURANCE NEEDED", r.surplus);
  } else {
    AmountLine(out, at, "ADDITIONAL LIFE INSURANCE NEEDED", r.additional_insurance);
  }
}

// Adds the four incomes that the printed page lists one by one, so the screen's single line and
// the page's total agree: 2,500 + 0 + 1,200 + 800 = 4,500. StoreReal holds a huge sum finite
// before it reaches a picture.
float Benefits(const IncomeProtectionItems& in) {
  return StoreReal(D(in.J(2)) + D(in.J(3)) + D(in.J(4)) + D(in.J(5)));
}

}  // namespace

// Works out the result from s, writes it in the order of the sum and hands it back to the caller.
// PrintCapitalNeeds makes the same calculation again from s, so screen and page agree as long as s
// does not change between them.
CapitalNeedsResult ShowCapitalNeedsSummary(Program& program, const DeskdState& s) {
  Console& con = program.con;
  const CapitalNeedsItems& in = s.capital;
  const CapitalNeedsResult r = ComputeCapitalNeeds(in, s.rates);
  const Layout& at = kScreenLayout;
  program.TitleAndHeading(ModuleSubject(7));
  AmountLine(con, at, "Final Expenses (Funeral, Estate, Medical)", in.I(1));
  AmountLine(con, at, "Debts to Pay Off", in.I(2));
  AmountLine(con, at, "Emergency Fund", in.I(3));
  AmountLine(con, at, "Education Fund", in.I(4));
  AmountLine(con, at, "Other Capital Needs", in.I(5));
  // The amount stands inside a sentence, so the line is built from three pieces: Print and Picture
  // leave it open and PrintLine ends it. An income of 6,000 less 2,500 reads "$ 3,500 a Month".
  con.Print("Family Income Gap of ");
  con.Picture(r.monthly_gap, "$##,###");
  con.PrintLine(WithCount(" a Month for", in.I(7), "Years"));
  AmountLine(con, at, "   Capital to Provide that Income", r.income_capital);
  UnderFigures(con, at, '-');
  // The total takes in the capital for the income, not the monthly gap: 15,000 + 150,000 + 25,000
  // + 58,071 + 0 + 677,934 = 926,005.
  AmountLine(con, at, "TOTAL CAPITAL NEEDS", r.total_needs);
  AmountLine(con, at, "Life Insurance in Force and Assets Available", r.resources);
  UnderFigures(con, at, '-');
  CapitalResultLine(con, at, r);
  RatesLine(con, s.rates);
  return r;
}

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
  AmountLine(p, at, "Less Monthly Income Survivors Will Have", in.I(8));
  UnderFigures(p, at, '-');
  AmountLine(p, at, "Monthly Income Gap", r.monthly_gap);
  p.PrintLine();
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
  // The page has a fixed length, 66 lines or 63 on a laser printer, so a line added or taken out
  // above has to be made up in this number.
  p.EmptyLines(7);
  PageEnd(p, ctl);
}

IncomeProtectionResult ShowIncomeProtectionSummary(Program& program, const DeskdState& s) {
  Console& con = program.con;
  const ControlRecord& ctl = program.ctl;
  const IncomeProtectionItems& in = s.income;
  // In demonstration mode this is the sample of 20,000, whatever the shared files hold. The same
  // figure goes into the calculation and onto the line shown, so the shortfall can be checked
  // against it.
  const float emergency_fund = Linked(s, Demonstration(ctl)).emergency_fund;
  const IncomeProtectionResult r = ComputeIncomeProtection(in, emergency_fund, s.rates);
  const Layout& at = kScreenLayout;
  program.TitleAndHeading(ModuleSubject(8));
  AmountLine(con, at, "Income Needed while Disabled (Per Month)", in.J(1));
  AmountLine(con, at, "Less Benefits and Income that Continue", Benefits(in));
  UnderFigures(con, at, '-');
  AmountLine(con, at, "MONTHLY DISABILITY INCOME GAP", r.monthly_gap);
  AmountLine(con, at, "Yearly Disability Income Gap", r.yearly_gap);
  // The reserve is not the gap times the months, for only the other income that continues is taken
  // off: 3 months of 6,000 less 800 make 15,600. With a fund of 10,000 that leaves a shortfall of
  // 5,600.
  AmountLine(con, at, WithCount("Reserve for a Waiting Period of", in.J(6), "Months"), r.waiting_reserve);
  AmountLine(con, at, "Emergency Fund Set Aside", emergency_fund);
  UnderFigures(con, at, '-');
  AmountLine(con, at, "RESERVE SHORTFALL", r.reserve_shortfall);
  AmountLine(con, at, WithCount("Capital to Pay the Gap for", in.J(7), "Years"), r.capital_equivalent);
  con.PrintLine("  (The Gap is Taken to Grow with Inflation; Most Benefits are Level, so this");
  con.PrintLine("   Errs on the Safe Side)");
  RatesLine(con, s.rates);
  return r;
}

void PrintIncomeProtection(Printer& p, const ControlRecord& ctl, const DeskdState& s) {
  const IncomeProtectionItems& in = s.income;
  // The mode in ctl decides which fund is used, as on the screen, so both need the same mode to
  // show the same shortfall.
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
  // Fills the page to the same length as PrintCapitalNeeds does with 7; this page has five fewer
  // lines of its own.
  p.EmptyLines(12);
  PageEnd(p, ctl);
}

namespace {

// The years of a horizon, right-aligned in six columns, then "*" for the
// years chosen.
std::string YearsColumn(const HorizonRow& h) {
  std::string plain = FormatPlain(h.years);
  // Drops the blank that FormatPlain puts after the number, so that the star stands right against
  // it: " 10 " becomes " 10".
  plain.pop_back();
  // Padded only when shorter than six, because 6 - plain.size() is unsigned and would wrap round.
  // A longer number is kept whole and pushes the columns to the right.
  std::string s = plain.size() < 6 ? std::string(6 - plain.size(), ' ') + plain : plain;
  return s + (h.chosen ? "*" : " ");
}

// `text` in the middle of `width` columns, hyphens on either side, a blank
// before.
std::string Spanning(std::string_view text, size_t width) {
  // For 21 characters in 36 columns the text starts at 7, blanks stand at 0, 6 and 28, and hyphens
  // fill the rest. The text must be at least two characters shorter than the width, or the blanks
  // beside it would fall outside the string.
  std::string s(width, '-');
  s[0] = ' ';
  const size_t at = (width - text.size()) / 2;
  s[at - 1] = ' ';
  s.replace(at, text.size(), text);
  s[at + text.size()] = ' ';
  return s;
}

// Over the columns of HorizonLine: the years in 7, each figure in 12.
void HorizonHeadings(LineWriter& out, std::string_view indent) {
  // One blank and the eleven characters of an amount such as "$   259,374", as HorizonLine prints
  // them. Both heading lines come to 7 + 5 * 12 = 67 columns after the indent. A label longer than
  // 12 would make the unsigned padding below wrap round.
  constexpr size_t kFigure = 12;
  out.Print(indent);
  out.PrintLine(std::string(7, ' ') + Spanning("VALUE AFTER THE YEARS", 3 * kFigure) +
                Spanning("LOST TO", 2 * kFigure));
  std::string labels = " Years ";
  for (std::string_view label : {"Before Tax", "After Tax", "Today's $", "Taxes", "Inflation"})
    labels += std::string(kFigure - label.size(), ' ') + std::string(label);
  out.Print(indent);
  out.PrintLine(labels);
}

void HorizonLine(LineWriter& out, std::string_view indent, const HorizonRow& h) {
  out.Print(indent);
  out.Print(YearsColumn(h));
  // The order has to follow the labels in HorizonHeadings. After 10 years, 259,374 before tax less
  // 206,103 after tax is 53,271 lost to taxes, and 206,103 less 126,529 in today's dollars is
  // 79,574 lost to inflation. With a negative yield the tax figure can be below 0, such as -8,361.
  const float values[] = {h.before_tax, h.after_tax, h.today, h.lost_to_taxes, h.lost_to_inflation};
  for (float v : values) {
    out.Print(" ");
    out.Picture(v, kDollarPicture);
  }
  out.PrintLine();
}

void BreakEvenLine(LineWriter& out, const Layout& at, const TaxInflationResult& r) {
  out.Print(at.indent);
  out.Print(Dotted("Break-Even Yield (Keeps Even with Inflation after Tax)", at.width + 4));
  // At a tax bracket of 100 or more break_even is empty, so it has to be tested before it is read.
  // Inflation of 5 in a bracket of 25 gives 5 / 0.75, shown as 6.67%.
  if (r.break_even) {
    out.PictureLine(*r.break_even, "###.##%");
  } else {
    // Seven characters, as wide as the picture above, so the word ends where the percent sign
    // would.
    out.PrintLine("   none");
  }
}

// The real rate is a quotient, not a difference: 1.075 / 1.05 - 1 shows as 2.38%, where 7.5 less 5
// would show 2.50%.
void RealRateLine(LineWriter& out, const Layout& at, const TaxInflationResult& r) {
  out.Print(at.indent);
  out.LabelledLine(Dotted("Real After-Tax Rate of Return (After Inflation)", at.width + 4), r.real_rate, "###.##%");
}

// Screen and page share this label. Its $1,000 is fixed text and has to match the sum behind
// thousand_buys, which comes to 614 after 10 years of 5% inflation.
std::string ThousandBuysLabel(const TaxInflationItems& in) {
  return WithCount("What $1,000 of Today Buys after", in.years, "Years");
}

}  // namespace

TaxInflationResult ShowTaxInflationSummary(Program& program, const DeskdState& s) {
  Console& con = program.con;
  const TaxInflationItems& in = s.tax;
  const TaxInflationResult r = ComputeTaxInflation(in, s.rates);
  program.TitleAndHeading(ModuleSubject(9));
  con.Print("Amount Invested:.. ");
  con.Picture(in.amount, kDollarPicture);
  // Doubles as the key to the star in the rows below: for 10 years it ends in "(*: 10 Years)", the
  // closing bracket being part of the unit.
  con.PrintLine(WithCount("   Returns Taxed Every Year   (*:", in.years, "Years)"));
  RatesLine(con, s.rates);
  HorizonHeadings(con, "");
  for (const HorizonRow& h : r.rows) HorizonLine(con, "", h);
  RealRateLine(con, kScreenLayout, r);
  BreakEvenLine(con, kScreenLayout, r);
  AmountLine(con, kScreenLayout, ThousandBuysLabel(in), r.thousand_buys);
  return r;
}

void PrintTaxInflation(Printer& p, const ControlRecord& ctl, const DeskdState& s) {
  const TaxInflationItems& in = s.tax;
  const TaxInflationResult r = ComputeTaxInflation(in, s.rates);
  const Layout& at = kPageLayout;
  PageStart(p, ctl, "TAX AND INFLATION IMPACT");
  p.PrintLine("         What Taxes and Inflation Take from an Amount Invested Today");
  p.PrintLine();
  PageSection(p, "AMOUNT AND RATES");
  AmountLine(p, at, "Amount Invested Today", in.amount);
  p.PrintLine();
  PageRates(p, s.rates);
  p.PrintLine("          (The Returns are Taxed Every Year at the Marginal Tax Bracket)");
  p.PrintLine();
  PageSection(p, "GROWTH OF THE AMOUNT", false);
  HorizonHeadings(p, "   ");
  p.PrintLine();
  // Each row takes two lines with the blank after it. Chosen years such as 7.5 add a sixth row and
  // make 12 lines; five rows make 10, and the two empty lines below even that out.
  for (const HorizonRow& h : r.rows) {
    HorizonLine(p, "   ", h);
    p.PrintLine();
  }
  // Six horizons when the years chosen are none of the usual five; with
  // five the page keeps its length.
  if (r.rows.size() == kHorizons.size()) p.EmptyLines(2);
  p.PrintLine(WithCount("      * The Years Chosen:", in.years, "Years"));
  p.PrintLine();
  PageSection(p, "WHAT IT MEANS", false);
  RealRateLine(p, at, r);
  p.PrintLine();
  BreakEvenLine(p, at, r);
  p.PrintLine("          (The Yield that Leaves as Much after Tax as Inflation Takes)");
  p.PrintLine();
  AmountLine(p, at, ThousandBuysLabel(in), r.thousand_buys);
  // Holds for five rows and for six alike, since the difference was already made up under the
  // table.
  p.EmptyLines(8);
  PageEnd(p, ctl);
}

}  // namespace kovex
