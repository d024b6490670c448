// A chart description written as SVG.
#include <cstdio>

#include "cli/chart.h"
#include "cli/svg_drawing.h"

namespace kovex::chart {

namespace {

using svg::Number;

// A length that is a whole number as it is written by hand ("4"), else to
// one decimal.
std::string Short(double v) {
  char buf[64];
  // %g drops trailing zeros and keeps up to six significant digits: 4.0 gives "4", 2.5 gives
  // "2.5".
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A width of 0 or empty dashes leave their attribute out, so SVG's own defaults apply: one unit
// wide and solid.
std::string StrokeOf(const Stroke& s) {
  std::string out = "stroke=\"" + s.colour + "\"";
  if (s.width != 0) out += " stroke-width=\"" + Short(s.width) + "\"";
  if (!s.dashes.empty()) out += " stroke-dasharray=\"" + s.dashes + "\"";
  return out;
}

const char* AnchorOf(Anchor a) { return a == Anchor::kMiddle ? "middle" : a == Anchor::kEnd ? "end" : "start"; }

std::string Points(const std::vector<Point>& points) {
  std::string out;
  for (const Point& p : points) {
    // The blank goes before every pair but the first, so the list has none at its ends.
    if (!out.empty()) out += ' ';
    out += Number(p.first) + "," + Number(p.second);
  }
  return out;
}

// Writes one element per mark, with the coordinates in chart units as they stand.
std::string MarkOf(const Mark& m) {
  switch (m.kind) {
    case Mark::Kind::kLine:
      // Reads two points unchecked, so a line must come with both.
      return svg::Line(m.points[0].first, m.points[0].second, m.points[1].first, m.points[1].second, StrokeOf(m.stroke));
    case Mark::Kind::kPolyline:
      return "<polyline" + (m.id.empty() ? "" : " id=\"" + m.id + "\"") + " fill=\"none\" " + StrokeOf(m.stroke) +
             " points=\"" + Points(m.points) + "\"/>\n";
    case Mark::Kind::kBand:
      return "<polygon" + (m.id.empty() ? "" : " id=\"" + m.id + "\"") + " fill=\"" + m.fill +
             "\" stroke=\"none\" points=\"" + Points(m.points) + "\"/>\n";
    case Mark::Kind::kRect:
      // The first point is the corner, the second the width and height; an empty stroke colour is
      // written as "none".
      return "<rect x=\"" + Number(m.points[0].first) + "\" y=\"" + Number(m.points[0].second) + "\" width=\"" +
             Short(m.points[1].first) + "\" height=\"" + Short(m.points[1].second) + "\" fill=\"" + m.fill +
             "\" stroke=\"" + (m.stroke.colour.empty() ? "none" : m.stroke.colour) + "\"/>\n";
    case Mark::Kind::kDot:
      return "<circle cx=\"" + Number(m.points[0].first) + "\" cy=\"" + Number(m.points[0].second) + "\" r=\"" +
             Short(m.radius) + "\" fill=\"" + m.fill + "\"/>\n";
    case Mark::Kind::kText: {
      std::string extra;
      // Both 0 and kFontSize mean the usual size, which needs no attribute.
      if (m.font_size != 0 && m.font_size != kFontSize) extra += " font-size=\"" + Short(m.font_size) + "\"";
      if (m.bold) extra += " font-weight=\"bold\"";
      if (!m.fill.empty()) extra += " fill=\"" + m.fill + "\"";
      // SVG turns clockwise for positive angles, the PDF matrix counter-clockwise, so the sign is
      // flipped here: a turn of 90 is written as -90, about the text's own point.
      if (m.turn != 0)
        extra += " transform=\"rotate(" + Short(-m.turn) + " " + Short(m.points[0].first) + " " +
                 Number(m.points[0].second) + ")\"";
      return svg::Text(m.points[0].first, m.points[0].second, m.text, AnchorOf(m.anchor), extra.c_str());
    }
  }
  return "";
}

}  // namespace

// Marks are written in the chart's order, so a later one covers an earlier one where they overlap.
std::string Svg(const Chart& c) {
  std::string out;
  out += svg::Begin(c.width, c.height, c.title);
  for (const Mark& m : c.marks) out += MarkOf(m);
  out += "</svg>\n";
  return out;
}

}  // namespace kovex::chart
