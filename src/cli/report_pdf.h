// Laying the household report out on its paper and drawing it with
// libharu: DejaVu Sans for text, DejaVu Sans Mono for figures, both
// embedded; a footer with the page number, the count of pages and the date
// on every page, SAMPLE at the head of every page of the sample household,
// each section's heading kept with what follows it.
#pragma once

#include <string>

#include "cli/report_document.h"
#include "common/clock.h"
#include "common/status.h"

namespace kovex::report {

struct Fonts {
  std::string text;    // a proportional TrueType font
  std::string bold;    // its bold face, for headings
  std::string figure;  // a monospace TrueType font
};

// The PDF of `doc` on `paper` into `pdf`; its information dates are `when`
// (in UTC when fixed). A failure's error text is the reason.
Status MakeReportPdf(const Document& doc, const Paper& paper, const Fonts& fonts, const PlannerTime& when,
                     std::string& pdf);

// `utf8` in WinAnsiEncoding (the single-byte encoding both fonts are drawn
// in): ASCII and Latin-1 as they are, any other character as "?".
std::string InWinAnsi(const std::string& utf8);

}  // namespace kovex::report
