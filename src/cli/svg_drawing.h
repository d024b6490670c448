// What the command's SVG charts are drawn with: numbers as the files write
// them, escaped texts, the steps of an axis, and the two elements every
// chart uses.
#pragma once

#include <string>

namespace kovex::svg {

// A step of 1, 2 or 5 times a power of ten near `rough` (1 for a rough step
// of 0 or less, or not finite).
double NiceStep(double rough);

// A coordinate to one decimal.
std::string Number(double v);

// `text` with &, <, > and " escaped for XML.
std::string Escaped(const std::string& text);

// Dollars with commas while they fit beside the axis (below $1e12), else in
// powers of ten.
std::string AxisDollars(double v, double largest);

// A <text> element at (x, y); `extra` holds further attributes, begun with a
// blank.
std::string Text(double x, double y, const std::string& text, const char* anchor = "start", const char* extra = "");

// The start of a chart `width` by `height`: the XML declaration, the <svg>
// element (sans-serif, 12 units), its <title> and a white ground. The
// chart ends with "</svg>\n".
std::string Begin(double width, double height, const std::string& title);

// A <line> element; `style` holds its attributes.
std::string Line(double x1, double y1, double x2, double y2, const std::string& style);

}  // namespace kovex::svg
