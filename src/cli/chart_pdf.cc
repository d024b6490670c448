// A chart description drawn with libharu.
#include "cli/chart_pdf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kovex::chart {

namespace {

// Channels run from 0 to 1, the range libharu takes; the defaults make a plain {} black.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

// "#rrggbb", "black" or "white"; anything else black.
Rgb ColourOf(const std::string& c) {
  if (c == "white") return {1, 1, 1};
  if (c.size() == 7 && c[0] == '#') {
    // Parsed as one base-16 number and cut into bytes: "#ff8000" gives 255, 128 and 0, so red 1,
    // green about 0.5 and blue 0.
    const long v = std::strtol(c.c_str() + 1, nullptr, 16);
    return {static_cast<double>((v >> 16) & 0xFF) / 255, static_cast<double>((v >> 8) & 0xFF) / 255,
            static_cast<double>(v & 0xFF) / 255};
  }
  return {};
}

HPDF_REAL R(double v) { return static_cast<HPDF_REAL>(v); }

// Turns chart units into page points with one scale for both axes, so shapes keep their
// proportions. The scale divides by the chart's width, which must not be zero, and the box is held
// by reference, so it must outlive the painter.
class Painter {
 public:
  Painter(HPDF_Page page, const Chart& c, const PdfBox& box) : page_(page), box_(box), s_(box.width / c.width) {}
  double X(double x) const { return box_.left + x * s_; }
  // Chart y grows downwards and page y upwards, hence the subtraction: with the box's top at 700
  // and a scale of 0.5, y = 100 lands on 650.
  double Y(double y) const { return box_.top - y * s_; }
  double S(double v) const { return v * s_; }

  void StrokeWith(const Stroke& st) {
    const Rgb rgb = ColourOf(st.colour);
    HPDF_Page_SetRGBStroke(page_, R(rgb.r), R(rgb.g), R(rgb.b));
    // A width of 0 stands for one chart unit, the width SVG gives a stroke that names none.
    HPDF_Page_SetLineWidth(page_, R(S(st.width == 0 ? 1 : st.width)));
    HPDF_UINT16 dashes[8];
    HPDF_UINT n = 0;
    const char* at = st.dashes.c_str();
    // strtod skips leading blanks and moves on number by number; at a scale of 0.5, "6 3" becomes
    // 3 and 2. No dash falls below 1, and the bound of 8 keeps n inside the array.
    while (*at && n < 8) {
      char* end = nullptr;
      const double d = std::strtod(at, &end);
      if (end == at) break;
      dashes[n++] = static_cast<HPDF_UINT16>(std::max(1.0, std::round(S(d))));
      at = end;
    }
    // Without dashes this sets a solid line again; otherwise the pattern of an earlier mark would
    // stay in force.
    HPDF_Page_SetDash(page_, n ? dashes : nullptr, n, 0);
  }

  // Only lays the path down; the caller closes it and paints it.
  void Path(const std::vector<Point>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
      if (i == 0)
        HPDF_Page_MoveTo(page_, R(X(points[i].first)), R(Y(points[i].second)));
      else
        HPDF_Page_LineTo(page_, R(X(points[i].first)), R(Y(points[i].second)));
    }
  }

  void Fill(const std::string& colour) {
    const Rgb rgb = ColourOf(colour);
    HPDF_Page_SetRGBFill(page_, R(rgb.r), R(rgb.g), R(rgb.b));
  }

 private:
  HPDF_Page page_;
  const PdfBox& box_;
  const double s_;
};

}  // namespace

void DrawPdf(HPDF_Page page, const Chart& c, const PdfBox& box, HPDF_Font text, HPDF_Font bold,
             std::string (*win_ansi)(const std::string&)) {
  // Written as a negation so that a NaN width is turned away too.
  if (!(c.width > 0)) return;
  Painter p(page, c, box);
  HPDF_Page_GSave(page);
  for (const Mark& m : c.marks) {
    switch (m.kind) {
      case Mark::Kind::kLine:
      case Mark::Kind::kPolyline:
        if (m.points.size() < 2) break;
        p.StrokeWith(m.stroke);
        p.Path(m.points);
        HPDF_Page_Stroke(page);
        break;
      case Mark::Kind::kBand:
        if (m.points.size() < 3) break;
        p.Fill(m.fill);
        p.Path(m.points);
        HPDF_Page_ClosePath(page);
        HPDF_Page_Fill(page);
        break;
      case Mark::Kind::kRect: {
        if (m.points.size() < 2) break;
        // The second point of a rectangle is its width and height, not a corner.
        const double x = m.points[0].first, y = m.points[0].second, w = m.points[1].first, h = m.points[1].second;
        const std::vector<Point> corners{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        // The colours are set before the path: the path's operators allow no other between them.
        p.Fill(m.fill);
        if (!m.stroke.colour.empty()) p.StrokeWith(m.stroke);
        p.Path(corners);
        HPDF_Page_ClosePath(page);
        if (m.stroke.colour.empty())
          HPDF_Page_Fill(page);
        else
          HPDF_Page_FillStroke(page);
        break;
      }
      case Mark::Kind::kDot:
        p.Fill(m.fill);
        HPDF_Page_Circle(page, R(p.X(m.points[0].first)), R(p.Y(m.points[0].second)), R(p.S(m.radius)));
        HPDF_Page_Fill(page);
        break;
      case Mark::Kind::kText: {
        const std::string shown = win_ansi(m.text);
        if (shown.empty()) break;
        HPDF_Font font = m.bold ? bold : text;
        const double size = p.S(m.font_size == 0 ? kFontSize : m.font_size);
        const HPDF_TextWidth w =
            HPDF_Font_TextWidth(font, reinterpret_cast<const HPDF_BYTE*>(shown.data()), static_cast<HPDF_UINT>(shown.size()));
        // The font measures in thousandths of its size: 2500 at size 8 is 20 points.
        const double width = static_cast<double>(w.width) * size / 1000.0;
        const double shift = m.anchor == Anchor::kMiddle ? width / 2 : m.anchor == Anchor::kEnd ? width : 0;
        p.Fill(m.fill.empty() ? "black" : m.fill);
        const double x = p.X(m.points[0].first), y = p.Y(m.points[0].second);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, font, R(size));
        const double turn = m.turn * std::acos(-1.0) / 180, cos = std::cos(turn), sin = std::sin(turn);
        // The shift runs along the turned baseline: at 90 degrees x stays and y drops by the whole
        // shift, so the anchor point holds at every angle.
        HPDF_Page_SetTextMatrix(page, R(cos), R(sin), R(-sin), R(cos), R(x - shift * cos), R(y - shift * sin));
        HPDF_Page_ShowText(page, shown.c_str());
        HPDF_Page_EndText(page);
        break;
      }
    }
  }
  HPDF_Page_GRestore(page);
}

}  // namespace kovex::chart
