// A chart description (cli/chart.h) drawn on a page of a PDF with libharu,
// scaled into a box: the same marks the SVG renderer writes, in the page's
// own fonts.
#pragma once

#include <hpdf.h>

#include "cli/chart.h"

namespace kovex::chart {

struct PdfBox {
  double left = 0, top = 0;  // page points, y upwards from the foot
  double width = 0;          // the chart's height follows from its shape
};

// The height the chart takes in a box `width` wide.
inline double HeightIn(const Chart& c, double width) { return c.width > 0 ? c.height * width / c.width : 0; }

// Draws `c` into `box` on `page`, its texts in `text` (or `bold`); every
// text in WinAnsiEncoding as `win_ansi` makes it.
void DrawPdf(HPDF_Page page, const Chart& c, const PdfBox& box, HPDF_Font text, HPDF_Font bold,
             std::string (*win_ansi)(const std::string&));

}  // namespace kovex::chart
