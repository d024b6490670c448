// A chart as a description: the canvas, its title, and the marks drawn on
// it (lines, a series' polyline, filled bands, dots and texts) in the
// canvas's own units, y downwards from the top. The SVG renderer writes it
// as a document of its own (chart_svg); the report's PDF renderer draws the
// same description into a box of a page. Each chart is worked out once, as
// a description, and drawn by either.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kovex::chart {

using Point = std::pair<double, double>;

// The size of a chart's text, in its units, unless a text has its own.
inline constexpr double kFontSize = 12;

struct Stroke {
  std::string colour;   // "#1f5fa8", "black"
  double width = 0;     // 0: the renderer's default of 1
  std::string dashes;   // "9 4"; empty for a solid line
};

enum class Anchor { kStart, kMiddle, kEnd };

struct Mark {
  enum class Kind { kLine, kPolyline, kBand, kRect, kDot, kText } kind = Kind::kLine;
  // A line's two ends, a polyline's or band's points, a dot's or text's
  // place, a rectangle's corner (its least x and y) and its width and height.
  std::vector<Point> points;
  Stroke stroke;              // of a line, polyline or rectangle (none when no colour)
  std::string fill;           // a band's, rectangle's, dot's or text's colour; empty: black for a text
  double radius = 0;          // a dot's
  std::string text;           // a text's
  Anchor anchor = Anchor::kStart;
  double font_size = 0;       // 0: kFontSize
  bool bold = false;
  double turn = 0;            // degrees turned left about its place (90: reads upwards, an axis title)
  std::string id;             // a polyline's or band's name in the SVG

  static Mark Of(Kind kind, std::vector<Point> points, Stroke stroke = {}) {
    Mark m;
    m.kind = kind;
    m.points = std::move(points);
    m.stroke = std::move(stroke);
    return m;
  }
};

struct Chart {
  double width = 0, height = 0;
  std::string title;  // the document's title (the SVG's <title>)
  std::vector<Mark> marks;

  void Line(double x1, double y1, double x2, double y2, Stroke s) {
    marks.push_back(Mark::Of(Mark::Kind::kLine, {{x1, y1}, {x2, y2}}, std::move(s)));
  }
  void Text(double x, double y, std::string text, Anchor anchor = Anchor::kStart, std::string fill = {}) {
    Mark m = Mark::Of(Mark::Kind::kText, {{x, y}});
    m.text = std::move(text);
    m.anchor = anchor;
    m.fill = std::move(fill);
    marks.push_back(std::move(m));
  }
  void Dot(double x, double y, double radius, std::string fill) {
    Mark m = Mark::Of(Mark::Kind::kDot, {{x, y}});
    m.radius = radius;
    m.fill = std::move(fill);
    marks.push_back(std::move(m));
  }
};

// The chart as an SVG document.
std::string Svg(const Chart& c);

}  // namespace kovex::chart
