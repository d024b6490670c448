// DESKD's shared screen texts.
#include "deskd/deskd_texts.h"

#include "common/format.h"

namespace kovex {

// Writes the dotted labels, figure columns and rate lines that the screens and printed pages have
// in common. Most routines take a LineWriter, so the same code serves console and printer, and a
// Layout says where the column stands. AmountLine pads its label through Dotted; UnderFigures and
// PageSection work out the same column from indent and width, so the three have to change
// together.
bool Demonstration(const ControlRecord& ctl) { return ctl.mode_flag() <= 0; }

// A label is never cut: one too long for the width still gets its colon and blank, and pushes its
// figure to the right. At width 50 a label of 24 characters takes the colon, 24 dots and the
// blank.
std::string Dotted(std::string_view label, size_t width) {
  std::string s(label);
  s += ':';
  while (s.size() + 1 < width) s += '.';
  s += ' ';
  return s;
}

void RateFigures(LineWriter& out, const Rates& rates, const std::array<const char*, 4>& labels,
                 std::string_view after) {
  const float values[4] = {rates.yield, rates.inflation, rates.tax_bracket, rates.after_tax};
  for (size_t i = 0; i < 4; ++i) {
    std::string_view label = labels[i];
    // An empty label has no front character to look at, so that test comes first.
    if (!label.empty() && label.front() == '\n') {
      out.PrintLine();
      label.remove_prefix(1);
    }
    out.Print(label);
    out.Print(FormatRate(values[i]));
  }
  out.PrintLine(after);
}

void RatesLine(Console& con, const Rates& rates) {
  RateFigures(con, rates, {"(Rates: Yield ", "  Inflation ", "  Tax Bracket ", "  After-Tax "}, ")");
}

std::string WithCount(std::string_view text, float count, std::string_view unit) {
  std::string s(text);
  s += FormatPlain(count);
  s += unit;
  return s;
}

void AmountLine(LineWriter& out, const Layout& at, std::string_view label, float v) {
  out.Print(at.indent);
  out.LabelledLine(Dotted(label, at.width), v, kDollarPicture);
}

void UnderFigures(LineWriter& out, const Layout& at, char c) {
  out.PrintLine(std::string(at.indent) + std::string(at.width, ' ') + std::string(11, c));
}

void PageRates(Printer& p, const Rates& rates) {
  RateFigures(p, rates,
              {"          (Rates: Before-Tax Yield ", "   Annual Inflation ", "\n                  Marginal Tax Bracket ",
               "   After-Tax Rate "},
              ")");
}

void PageSection(Printer& p, std::string_view heading, bool amount) {
  const Layout& at = kPageLayout;
  const size_t figures = at.indent.size() + at.width;  // where the figures start, less one
  PageRule(p);
  std::string line = "    " + std::string(heading);
  std::string under = "    " + std::string(heading.size(), '-');
  if (amount) {
    // Five blanks and the six letters of "Amount" fill the 11 columns of kDollarPicture, so the
    // word ends over the last digit.
    line.resize(figures + 5, ' ');
    line += "Amount";
    under.resize(figures, ' ');
    under += std::string(11, '-');
  }
  p.PrintLine(line);
  p.PrintLine(under);
  p.PrintLine();
}

}  // namespace kovex
