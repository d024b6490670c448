// Drawing the SVG charts.
#include "cli/svg_drawing.h"

#include <cmath>
#include <cstdio>

#include "cli/projection_report.h"

namespace kovex::svg {

double NiceStep(double rough) {
  // Written as a negated comparison so that NaN, for which every comparison is false, also takes
  // this way out before the logarithm.
  if (!(rough > 0) || !std::isfinite(rough)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(rough)));
  double m = rough / power;
  // Rounds up to the next of 1, 2, 5 and 10, so an axis gets no more steps than asked for: 37 is
  // 3.7 times 10 and gives 50, 0.03 gives 0.05.
  double nice = m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10;
  return nice * power;
}

std::string Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string Escaped(const std::string& text) {
  std::string out;
  // A single pass over the input, so the ampersands it inserts are not escaped again.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string AxisDollars(double v, double largest) {
  // The largest value decides, not `v`, so all labels of an axis share one form.
  if (largest < 1e12) return Dollars(static_cast<float>(v));
  char buf[64];
  // The sign is written before the "$": -2e12 gives "-$2e+12".
  std::snprintf(buf, sizeof buf, "%s$%.3g", v < 0 ? "-" : "", std::fabs(v));
  return buf;
}

std::string Text(double x, double y, const std::string& text, const char* anchor, const char* extra) {
  // Only `text` is escaped; `anchor` and `extra` go in as markup.
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
         Escaped(text) + "</text>\n";
}

std::string Begin(double width, double height, const std::string& title) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Number(width) + "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " +
         Number(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n<title>" + Escaped(title) +
         "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) + "\" y2=\"" + Number(y2) +
         "\" " + style + "/>\n";
}

}  // namespace kovex::svg
