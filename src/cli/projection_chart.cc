// The projection's SVG chart.
#include "cli/projection_chart.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "cli/chart.h"
#include "cli/projection_report.h"
#include "cli/svg_drawing.h"

namespace kovex {

namespace {

constexpr double kWidth = 800, kHeight = 590;
// Rows of the run-out labels under the top of the plot, and a text's width
// at the font size of 12 (the widest characters of a sans-serif face).
constexpr double kLabelRow = 14;
double TextWidth(const std::string& text) { return 7.2 * static_cast<double>(text.size()); }
constexpr double kLeft = 100, kRight = 775, kTop = 50, kBottom = 400;

struct Style {
  const char* colour;
  const char* dashes;  // empty for a solid line
};
constexpr Style kStyles[] = {{"#1f5fa8", ""}, {"#c8581a", "9 4"}, {"#2b8a3e", "3 3"}};

using Point = std::pair<double, double>;  // age, dollars

std::vector<Point> Points(const ScenarioProjection& s) {
  std::vector<Point> pts;
  for (const SavingYear& y : s.saving) pts.emplace_back(y.age, y.total);
  for (const RetiredYear& y : s.retired) pts.emplace_back(static_cast<double>(y.age) + 1, y.savings);
  return pts;
}

using svg::AxisDollars;
using svg::NiceStep;
using chart::Anchor;
using chart::Stroke;

class Chart {
 public:
  Chart(double x0, double x1, double y0, double y1) : x0_(x0), x1_(x1), y0_(y0), y1_(y1) {}
  double X(double age) const { return kLeft + (age - x0_) / (x1_ - x0_) * (kRight - kLeft); }
  double Y(double dollars) const { return kBottom - (dollars - y0_) / (y1_ - y0_) * (kBottom - kTop); }

 private:
  double x0_, x1_, y0_, y1_;
};

}  // namespace

std::string ScenarioId(Scenario s) {
  std::string id = ScenarioName(s);
  for (char& c : id) {
    if (c == ' ') c = '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return id;
}

chart::Chart ProjectionChartOf(const Projection& p) {
  // The ranges of both axes over every point of every scenario.
  double age_lo = DBL_MAX, age_hi = -DBL_MAX, lo = 0, hi = 0;
  for (const ScenarioProjection& s : p.scenarios) {
    for (const Point& pt : Points(s)) {
      age_lo = std::min(age_lo, pt.first);
      age_hi = std::max(age_hi, pt.first);
      lo = std::min(lo, pt.second);
      hi = std::max(hi, pt.second);
    }
  }
  // An axis of one age (or of ages too large to count years) still spans a
  // width that its doubles can tell apart.
  if (!(age_hi > age_lo)) age_hi = age_lo + std::max(1.0, std::fabs(age_lo) / 1000);
  const double age_step = std::max(1.0, NiceStep((age_hi - age_lo) / 10));
  const double step = NiceStep((hi - lo) / 6);
  lo = std::floor(lo / step) * step;
  hi = std::ceil(hi / step) * step;
  if (!(hi > lo)) hi = lo + step;
  // Tick counts are bounded: a step of a tenth or sixth of the range gives a
  // dozen ticks or so; the bound only guards against rounding.
  constexpr int kMostTicks = 50;
  const Chart chart(age_lo, age_hi, lo, hi);
  const double largest = std::max(std::fabs(lo), std::fabs(hi));

  chart::Chart out;
  out.width = kWidth;
  out.height = kHeight;
  out.title = "Retirement savings by age, in future dollars";
  out.Text(kLeft, 28, out.title);
  out.marks.back().font_size = 16;
  out.marks.back().bold = true;

  // Grid lines and the dollar axis.
  for (int k = 0; k <= kMostTicks; ++k) {
    const double v = lo + k * step;
    if (v > hi + step / 2) break;
    out.Line(kLeft, chart.Y(v), kRight, chart.Y(v), {"#dddddd", 0, ""});
    out.Text(kLeft - 6, chart.Y(v) + 4, AxisDollars(v, largest), Anchor::kEnd);
  }
  // The age axis, ticks on whole multiples of the step.
  const double first_tick = std::ceil(age_lo / age_step) * age_step;
  for (int k = 0; k <= kMostTicks; ++k) {
    const double a = first_tick + k * age_step;
    if (a > age_hi) break;
    out.Line(chart.X(a), kBottom, chart.X(a), kBottom + 5, {"black", 0, ""});
    out.Text(chart.X(a), kBottom + 18, AgeText(static_cast<float>(a)), Anchor::kMiddle);
  }
  out.Line(kLeft, kBottom, kRight, kBottom, {"black", 0, ""});
  out.Line(kLeft, kTop, kLeft, kBottom, {"black", 0, ""});
  out.Text((kLeft + kRight) / 2, kBottom + 38, "Age (years)", Anchor::kMiddle);
  out.Text(18, (kTop + kBottom) / 2, "Savings (future dollars)", Anchor::kMiddle);
  out.marks.back().turn = 90;

  // The run-out ages, one label a row under the top of the plot, the latest
  // age first; each age's line starts under its own label, and each label
  // ends left of its line, so that no line crosses a label: the lines of
  // the rows above stand right of it (later ages) and those of the rows
  // below start under it. A label that would reach past the dollar axis
  // starts right of its line instead. Each label names its scenario, so that
  // it reads without colour.
  std::vector<size_t> running_out;
  for (size_t i = 0; i < p.scenarios.size(); ++i)
    if (p.scenarios[i].remedy == Remedy::kOffered && p.scenarios[i].runs_out) running_out.push_back(i);
  std::stable_sort(running_out.begin(), running_out.end(),
                   [&p](size_t a, size_t b) { return p.scenarios[a].last_age > p.scenarios[b].last_age; });
  const double first_row = kTop + 28;
  for (size_t row = 0; row < running_out.size(); ++row) {
    const ScenarioProjection& s = p.scenarios[running_out[row]];
    const Style& st = kStyles[running_out[row]];
    const double x = chart.X(s.last_age);
    const double y = first_row + kLabelRow * static_cast<double>(row);
    const std::string label = std::string(ScenarioName(s.scenario)) + ": runs out at " + AgeText(s.last_age);
    const bool left = x - 4 - TextWidth(label) > kLeft;
    out.Line(x, y + 4, x, kBottom, {st.colour, 0, "2 3"});
    out.Dot(x, chart.Y(0), 4, st.colour);
    out.Text(left ? x - 4 : x + 4, y, label, left ? Anchor::kEnd : Anchor::kStart, st.colour);
  }

  // The retirement age, its line under the run-out labels.
  const double rx = chart.X(p.retirement_start);
  const double under_labels = first_row + kLabelRow * static_cast<double>(running_out.size()) - 10;
  out.Line(rx, std::max(under_labels, kTop + 16), rx, kBottom, {"#555555", 0, "6 4"});
  out.Text(rx + 4, kTop + 12, "Retirement at " + AgeText(p.retirement_start));

  for (size_t i = 0; i < p.scenarios.size(); ++i) {
    const ScenarioProjection& s = p.scenarios[i];
    const Style& st = kStyles[i];
    const Stroke line{st.colour, 2, st.dashes};
    const double ly = kBottom + 66 + 20 * static_cast<double>(i);
    if (s.remedy != Remedy::kOffered) {
      // No line: the legend says why.
      out.Text(kLeft + 44, ly, ScenarioTitle(s) + ": " + Verdict(s));
      continue;
    }
    chart::Mark series = chart::Mark::Of(chart::Mark::Kind::kPolyline, {}, line);
    for (const Point& pt : Points(s)) series.points.emplace_back(chart.X(pt.first), chart.Y(pt.second));
    series.id = "savings-" + ScenarioId(s.scenario);
    out.marks.push_back(std::move(series));
    // The legend, under the age axis: what each scenario adds, and how it ends.
    out.Line(kLeft, ly - 4, kLeft + 36, ly - 4, line);
    out.Text(kLeft + 44, ly, ScenarioTitle(s) + ": " + Verdict(s) + " (" + Dollars(s.savings_at_retirement) +
                                 " at retirement)");
  }
  const double notes = kBottom + 66 + 20 * static_cast<double>(p.scenarios.size());
  out.Text(kLeft + 44, notes, HorizonLine(p.to_horizon));
  out.Text(kLeft + 44, notes + 20,
           "Amounts in future dollars: the need rises with inflation, the savings are drawn down.");
  return out;
}

std::string ProjectionChart(const Projection& p) { return chart::Svg(ProjectionChartOf(p)); }

}  // namespace kovex
