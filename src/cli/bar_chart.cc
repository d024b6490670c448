// The bar chart of amounts.
#include "cli/bar_chart.h"

#include <algorithm>
#include <cmath>

#include "cli/projection_report.h"
#include "common/real_math.h"

namespace kovex {

namespace {

// Builds a chart description from the top down: title, one row per bar, axis line, then legend.
// One scale, set by the largest absolute amount, serves all bars. Text marks left without a size
// are enlarged at the end.
constexpr double kWidth = 800, kRow = 30, kLeft = 230, kRight = 660, kTop = 40;
constexpr const char* kFirst = "#9bb8d9";
constexpr const char* kSecond = "#3d5a80";

}  // namespace

chart::Chart BarChart(const std::string& title, const std::vector<Bar>& bars, const std::string& first_kind,
                      const std::string& second_kind) {
  chart::Chart c;
  c.width = kWidth;
  // The 50 units under the rows hold the legend; two bars give 40 + 60 + 50 = 150.
  c.height = kTop + kRow * static_cast<double>(bars.size()) + 50;
  c.title = title;
  c.Text(0, 20, title);
  // Text appends its mark, so back() is the title until something else is added.
  c.marks.back().bold = true;
  c.marks.back().font_size = 16;
  double largest = 0;
  for (const Bar& b : bars) largest = std::max(largest, std::fabs(D(b.amount)));
  // With no bars, or only zero amounts, this avoids dividing by 0 and each length becomes 0.
  if (!(largest > 0)) largest = 1;
  const double bottom = kTop + kRow * static_cast<double>(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    const Bar& b = bars[i];
    const double y = kTop + kRow * static_cast<double>(i);
    // The largest amount spans 430 units; if it is 200, an amount of -50 gets 107.5, drawn
    // rightwards like a positive one.
    const double length = std::fabs(D(b.amount)) / largest * (kRight - kLeft);
    chart::Mark bar = chart::Mark::Of(chart::Mark::Kind::kBand,
                                      {{kLeft, y + 4}, {kLeft + length, y + 4}, {kLeft + length, y + kRow - 4}, {kLeft, y + kRow - 4}});
    bar.fill = b.second_kind ? kSecond : kFirst;
    c.marks.push_back(std::move(bar));
    c.Text(kLeft - 8, y + kRow / 2 + 5, b.label, chart::Anchor::kEnd);
    c.Text(kLeft + length + 6, y + kRow / 2 + 5, Dollars(b.amount));
  }
  c.Line(kLeft, kTop, kLeft, bottom, {"black", 0, ""});
  // The legend.
  const double ly = bottom + 26;
  for (int k = 0; k < 2; ++k) {
    const double x = kLeft + 220 * k;
    chart::Mark key = chart::Mark::Of(chart::Mark::Kind::kBand, {{x, ly - 12}, {x + 24, ly - 12}, {x + 24, ly}, {x, ly}});
    key.fill = k == 0 ? kFirst : kSecond;
    c.marks.push_back(std::move(key));
    c.Text(x + 32, ly, k == 0 ? first_kind : second_kind);
  }
  // The labels a size up from the other charts', as the chart is drawn small.
  for (chart::Mark& m : c.marks)
    if (m.kind == chart::Mark::Kind::kText && m.font_size == 0) m.font_size = 14;
  return c;
}

}  // namespace kovex
