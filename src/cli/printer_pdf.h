// `kovex pdf`: the printouts of a printer file as the pages of a PDF, in a
// monospace font that keeps every column.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/printer_index.h"
#include "common/status.h"

namespace kovex {

// The lines of one page, each as printable UTF-8 (see PrintableLine).
using Page = std::vector<std::string>;

// A page without an index: the length of a printed illustration on a
// regular printer.
inline constexpr size_t kPlainPageLines = 66;

// The widest line a page is drawn with (the carriage of a wide line
// printer); a longer line is cut there.
inline constexpr size_t kPdfMaxColumns = 132;

struct Pagination {
  std::vector<Page> pages;
  // For each page, the printout of the index it is (nullopt for a page of 66
  // lines no printout covers).
  std::vector<std::optional<Printout>> sources;
  std::string warning;  // set when the index was given but did not fit the file
  // The lines (numbered from 1 in the printer file) that were cut at
  // kPdfMaxColumns, in order.
  std::vector<size_t> cut_lines;
};

// The printer file cut into pages: each printout of the index one page, and
// the lines no printout covers (or all of them, without an index or when the
// index does not fit the file) in pages of 66 lines, pages of nothing but
// blank lines left out; each line as PrintableLine draws it, cut at
// kPdfMaxColumns.
Pagination PrinterPages(std::string_view contents, const std::optional<std::vector<Printout>>& index);

// Which pages to keep: those printed for `module` (when not 0), printed at
// or after `since` ("2026-12-21" or "2026-12-21 06:07", when not empty),
// and of those the last `last` (when not 0). A page no dated printout gives
// is kept only when neither a module nor a date is asked for.
struct PageChoice {
  size_t last = 0;
  std::string since = {};
  int module = 0;
};
Pagination ChoosePages(const Pagination& p, const PageChoice& choice);

// The line at the foot of a page, below its printed lines: when, by which
// program and for which module it was printed, or that it is undated.
std::string PageFooter(const std::optional<Printout>& source);

// One printer line as it is drawn: invalid UTF-8 as U+FFFD, tabs to the
// next multiple of eight columns, other control characters as blanks, and
// trailing blanks dropped.
std::string PrintableLine(std::string_view line);

// Where the text of a page stands on a US letter sheet: the font size, the
// distance from one line to the next, and the width of one character (all
// in points); the margin is half an inch. The text is as large as fits 66
// lines of 80 columns, and smaller for a page that has more of either.
struct PdfLayout {
  double font_size;
  double leading;
  double char_width;
};
PdfLayout LayoutOf(const Page& page);
inline constexpr double kPdfMargin = 36;

// The PDF of the pages, one sheet each, with `font_file` (a TrueType font)
// embedded, into `pdf` (its bytes when done); footers[i], when given, in
// small type in the bottom margin of page i. A failure's error text is the
// reason.
Status MakePdf(const std::vector<Page>& pages, const std::string& font_file, std::string& pdf,
               const std::vector<std::string>& footers = {});

}  // namespace kovex
