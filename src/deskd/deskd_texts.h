// The texts DESKD's modules share: their summary headings, the dotted
// labels of their screens and pages, and the line naming the rates a
// module worked with.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/console.h"
#include "common/control_record.h"
#include "common/printed_page.h"
#include "deskd/deskd_figures.h"

namespace kovex {

// The label followed by a colon and dots up to `width` characters and one
// blank, so that the figures after it stand in one column.
std::string Dotted(std::string_view label, size_t width);

// The four rates, each as FormatRate gives it after its label: Y, F, T, r.
// A label may begin with '\n', which ends the line before it. `after`
// closes the line.
void RateFigures(LineWriter& out, const Rates& rates, const std::array<const char*, 4>& labels,
                 std::string_view after);
// "(Rates: Yield 10.00%  Inflation  5.00%  Tax Bracket 25.00%  After-Tax
//  7.50%)" on its own line of the screen.
void RatesLine(Console& con, const Rates& rates);
// The same on two lines of a printed page.
void PageRates(Printer& p, const Rates& rates);

// Whether the control record asks for the demonstration (mode flag 0 or below).
bool Demonstration(const ControlRecord& ctl);

// Where a column of figures stands: the summary screens and the printed
// pages put a dotted label before each figure.
struct Layout {
  std::string_view indent;  // before the label
  size_t width;             // of the dotted label
};
inline constexpr Layout kScreenLayout{"", 51};
inline constexpr Layout kPageLayout{"         ", 50};
inline constexpr const char* kDollarPicture = "$##,###,###";

// "<text> <plain number> <unit>": a label holding a count of months or years.
std::string WithCount(std::string_view text, float count, std::string_view unit);

// The dotted label and the figure with "$##,###,###", then the line end.
void AmountLine(LineWriter& out, const Layout& at, std::string_view label, float v);
// A line of `c` under the figures of the column.
void UnderFigures(LineWriter& out, const Layout& at, char c);

// A printed page's body between PageStart and PageEnd (common/printed_page.h)
// holds this many lines, so that the page comes to 66 lines (63 laser).
inline constexpr int kPageBodyLines = 51;
// A section of a printed page: the rule, its heading with "Amount" over the
// figures, both underlined, and an empty line.
void PageSection(Printer& p, std::string_view heading, bool amount = true);

}  // namespace kovex
