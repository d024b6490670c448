// Summary screen and printed page of the tax and inflation impact.
#include "deskd/tax_inflation_summary.h"

#include <string>

#include "common/format.h"
#include "common/module_registry.h"
#include "deskd/deskd_texts.h"

namespace kovex {

namespace {

// The years of a horizon, right-aligned in six columns, then "*" for the
// years chosen.
std::string YearsColumn(const HorizonRow& h) {
  std::string plain = FormatPlain(h.years);
  // Drops the last character of the formatted number, so that the mark follows the digits
  // directly. Years of 10 become four blanks, "10" and the mark, seven columns in all; more than
  // six characters are not cut and push the figures to the right.
  plain.pop_back();
  std::string s = plain.size() < 6 ? std::string(6 - plain.size(), ' ') + plain : plain;
  return s + (h.chosen ? "*" : " ");
}

// `text` in the middle of `width` columns, hyphens on either side, a blank
// before.
std::string Spanning(std::string_view text, size_t width) {
  // The text must be at least two characters shorter than the width, or the blanks around it would
  // fall outside the string. "LOST TO" in 24 columns starts at (24 - 7) / 2 = 8, with blanks at 7
  // and 15 and hyphens beyond them.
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
  // A blank and the 11 characters of a dollar figure, as HorizonLine prints them. Three such
  // columns lie under the first spanning title and two under the second, 67 with the years.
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
  // The order must be that of the labels in HorizonHeadings, since nothing else ties a figure to
  // its heading.
  const float values[] = {h.before_tax, h.after_tax, h.today, h.lost_to_taxes, h.lost_to_inflation};
  for (float v : values) {
    out.Print(" ");
    out.Picture(v, kDollarPicture);
  }
  out.PrintLine();
}

void BreakEvenLine(LineWriter& out, const Layout& at, const TaxInflationResult& r) {
  out.Print(at.indent);
  // Four more than the layout's label width, because "###.##%" is four characters shorter than a
  // dollar figure. The word for no figure is padded to the same seven characters, so both end in
  // one column.
  out.Print(Dotted("Break-Even Yield (Keeps Even with Inflation after Tax)", at.width + 4));
  if (r.break_even) {
    out.PictureLine(*r.break_even, "###.##%");
  } else {
    out.PrintLine("   none");
  }
}

void RealRateLine(LineWriter& out, const Layout& at, const TaxInflationResult& r) {
  out.Print(at.indent);
  out.LabelledLine(Dotted("Real After-Tax Rate of Return (After Inflation)", at.width + 4), r.real_rate, "###.##%");
}

// The $1,000 is the same fixed sum that ComputeTaxInflation divides by the growth of prices over
// the chosen years.
std::string ThousandBuysLabel(const TaxInflationItems& in) {
  return WithCount("What $1,000 of Today Buys after", in.years, "Years");
}

}  // namespace

TaxInflationResult ShowTaxInflationSummary(Program& program, const DeskdState& s) {
  Console& con = program.con;
  const TaxInflationItems& in = s.tax;
  // Worked out once and used for all the lines below, then returned, so the caller gets exactly
  // the figures on the screen.
  const TaxInflationResult r = ComputeTaxInflation(in, s.rates);
  program.TitleAndHeading(ModuleSubject(kTaxInflationModule));
  con.Print("Amount Invested:.. ");
  con.Picture(in.amount, kDollarPicture);
  con.PrintLine(WithCount("   Returns Taxed Every Year   (*:", in.years, "Years)"));
  RatesLine(con, s.rates);
  HorizonHeadings(con, "");
  // Five or six rows, so the lines below the table move down by one when the chosen years have a
  // row of their own.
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
  // Each horizon takes two lines here, the row and a blank, which is why the page makes up two
  // lines when there is no sixth row.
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
  // A fixed filler: unlike the recap, this page keeps no running count, so a line added or removed
  // above has to be balanced here.
  p.EmptyLines(8);
  PageEnd(p, ctl);
}

}  // namespace kovex
