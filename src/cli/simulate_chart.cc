// The fan chart of kovex simulate.
#include "cli/simulate_chart.h"

#include <algorithm>
#include <cmath>

#include "cli/projection_report.h"
#include "cli/chart.h"
#include "cli/svg_drawing.h"

namespace kovex::cli {

namespace {

using chart::Anchor;
using chart::Mark;
using chart::Point;
using chart::Stroke;

// Draws the fan chart of an odds run as a list of marks on a page of fixed size. OddsChartOf picks
// the method to show, fits the axes to its figures, and adds the bands, grid, axes, curves, marked
// ages and legend in that order, so that later marks lie over earlier ones. Ages and savings reach
// the page through one Scale, which keeps the curves, bands and grid in line. OddsChart turns the
// finished chart into SVG text.
constexpr double kWidth = 820, kHeight = 640;
constexpr double kLeft = 110, kRight = 795, kTop = 60, kBottom = 400;

// Maps ages and dollars to the plot's frame. Y is turned over, as page coordinates grow downwards:
// y0 lands on kBottom and y1 on kTop. With ages 40 to 90, age 65 is halfway, at 110 + 0.5 * 685 =
// 452.5. Each range must be wider than zero, since both are divided by.
struct Scale {
  double x0, x1, y0, y1;
  double X(double age) const { return kLeft + (age - x0) / (x1 - x0) * (kRight - kLeft); }
  double Y(double v) const { return kBottom - (v - y0) / (y1 - y0) * (kBottom - kTop); }
};

// `values` needs an entry for each age, as the loop runs over the ages and indexes both.
std::vector<Point> Points(const Scale& s, const std::vector<float>& ages, const std::vector<double>& values) {
  std::vector<Point> pts;
  for (size_t i = 0; i < ages.size(); ++i) pts.emplace_back(s.X(ages[i]), s.Y(values[i]));
  return pts;
}

std::vector<double> Column(const odds::MethodOdds& m, size_t percentile) {
  std::vector<double> v;
  for (const auto& at : m.savings) v.push_back(at[percentile]);
  return v;
}

// The band between two percentile columns, as one closed polygon.
Mark Band(const Scale& s, const std::vector<float>& ages, const odds::MethodOdds& m, size_t low, size_t high,
          const char* id, const char* fill) {
  // The outline runs along the high edge from left to right, then back along the low edge, so that
  // it closes without crossing itself.
  Mark band = Mark::Of(Mark::Kind::kBand, Points(s, ages, Column(m, high)));
  const std::vector<double> lows = Column(m, low);
  for (size_t i = ages.size(); i-- > 0;) band.points.emplace_back(s.X(ages[i]), s.Y(lows[i]));
  band.id = id;
  band.fill = fill;
  return band;
}

// A marked age: its label right of the line, or left of it near the right
// edge.
void MarkAge(chart::Chart& out, const Scale& s, double age, const std::string& label, const char* dashes, double y) {
  const double x = s.X(age);
  // The label turns left past x = 675; with ages 40 to 90 that is from about age 81.
  const bool left = x > kRight - 120;
  out.Line(x, kTop, x, kBottom, {"#333333", 1.2, dashes});
  out.Text(left ? x - 4 : x + 4, y, label, left ? Anchor::kEnd : Anchor::kStart);
}

Mark Series(std::vector<Point> points, Stroke stroke, const char* id) {
  Mark m = Mark::Of(Mark::Kind::kPolyline, std::move(points), std::move(stroke));
  m.id = id;
  return m;
}

}  // namespace

chart::Chart OddsChartOf(const OddsReport& r) {
  const odds::HouseholdOdds& h = r.odds;
  const odds::OddsRequest& q = r.request;
  const odds::ScenarioOdds& planned = h.scenarios[0];
  // Without any simulated paths the chart falls back to the historical method, even if Monte Carlo
  // was asked for.
  const bool mc = q.monte_carlo && planned.monte_carlo.paths > 0;
  const odds::MethodOdds& m = mc ? planned.monte_carlo : planned.historical;
  const std::string method = mc ? "Monte Carlo, " + Dollars(static_cast<float>(q.paths)).substr(1) + " paths"
                                : "historical, " + std::to_string(h.historical_paths) + " start years";

  // The projection counts too, as it may rise above the highest percentile and would otherwise
  // leave the frame.
  double hi = 0;
  for (const auto& at : m.savings) hi = std::max(hi, static_cast<double>(at.back()));
  for (float v : planned.projection) hi = std::max(hi, static_cast<double>(v));
  const double step = svg::NiceStep(hi / 6);
  // Rounds the top up to a whole number of steps: 930,000 with a step of 200,000 gives 1,000,000.
  // At least one step is kept, so savings that are all zero do not make the height zero.
  hi = std::max(step, std::ceil(hi / step) * step);
  // A single age still gets an axis one year wide, so that Scale::X does not divide by zero.
  const double a0 = h.ages.front(), a1 = std::max<double>(h.ages.back(), a0 + 1);
  const Scale s{a0, a1, 0, hi};
  const double largest = hi;

  chart::Chart out;
  out.width = kWidth;
  out.height = kHeight;
  out.title = "Will the plan hold? Savings by age in today's dollars";
  out.Text(kLeft, 26, "Will the plan hold? Savings by age, as planned, in today's dollars");
  // Changes the mark just added, so it must directly follow its Text call.
  out.marks.back().font_size = 16;
  out.marks.back().bold = true;
  out.Text(kLeft, 44, "The paths' percentiles (" + method + ") beside the projection at the plan's rates");

  // The bands under everything else, then the grid.
  if (!m.savings.empty()) {
    out.marks.push_back(Band(s, h.ages, m, 0, 4, "band-10-90", "#e0e0e0"));
    out.marks.push_back(Band(s, h.ages, m, 1, 3, "band-25-75", "#a8a8a8"));
  }
  // Each line is k times the step, so rounding errors do not add up, and the half step of slack
  // keeps the top line. The count is capped at 51 lines.
  for (int k = 0; k <= 50; ++k) {
    const double v = k * step;
    if (v > hi + step / 2) break;
    out.Line(kLeft, s.Y(v), kRight, s.Y(v), {"#777777", 0.4, ""});
    out.Text(kLeft - 6, s.Y(v) + 4, svg::AxisDollars(v, largest), Anchor::kEnd);
  }
  const double age_step = std::max(1.0, svg::NiceStep((a1 - a0) / 10));
  // Starts at the first multiple of the step within the range: from age 43 with a step of 5, at
  // 45.
  for (double a = std::ceil(a0 / age_step) * age_step; a <= a1; a += age_step) {
    out.Line(s.X(a), kBottom, s.X(a), kBottom + 5, {"black", 0, ""});
    out.Text(s.X(a), kBottom + 18, AgeText(static_cast<float>(a)), Anchor::kMiddle);
  }
  out.Line(kLeft, kBottom, kRight, kBottom, {"black", 0, ""});
  out.Line(kLeft, kTop, kLeft, kBottom, {"black", 0, ""});
  out.Text((kLeft + kRight) / 2, kBottom + 36, "Age (years)", Anchor::kMiddle);
  const double mid = (kTop + kBottom) / 2;
  out.Text(20, mid, "Savings (today's dollars)", Anchor::kMiddle);
  out.marks.back().turn = 90;

  if (!m.savings.empty()) out.marks.push_back(Series(Points(s, h.ages, Column(m, 2)), {"black", 2.5, ""}, "median"));
  out.marks.push_back(Series(Points(s, h.ages, std::vector<double>(planned.projection.begin(), planned.projection.end())),
                             {"#333333", 2, "8 4"}, "projection"));
  MarkAge(out, s, h.projection.retirement_start, "Retirement at " + AgeText(h.projection.retirement_start), "6 4",
          kTop + 14);
  // Set 16 lower than the retirement label, so that the two stay apart when the ages are close.
  MarkAge(out, s, h.ages.back(), "Horizon " + AgeText(q.to_age), "2 3", kTop + 30);

  // The legend, under the age axis.
  double y = kBottom + 62;
  // Each row moves `y` down by 20 for the next one; a shape is built from the current `y` before
  // that happens.
  auto swatch = [&](Mark shape, const std::string& label) {
    out.marks.push_back(std::move(shape));
    out.Text(kLeft + 48, y + 4, label);
    y += 20;
  };
  auto box = [&](const char* fill) {
    // The first pair is the corner and the second the size, so the box is centred on the row's
    // `y`.
    Mark m = Mark::Of(Mark::Kind::kRect, {{kLeft, y - 6}, {36, 12}}, {"#777777", 0, ""});
    m.fill = fill;
    return m;
  };
  swatch(box("#e0e0e0"), "10th to 90th percentile of the paths");
  swatch(box("#a8a8a8"), "25th to 75th percentile");
  swatch(Mark::Of(Mark::Kind::kLine, {{kLeft, y}, {kLeft + 36, y}}, {"black", 2.5, ""}), "Median path");
  swatch(Mark::Of(Mark::Kind::kLine, {{kLeft, y}, {kLeft + 36, y}}, {"#333333", 2, "8 4"}),
         "Projection at the plan's rates (" +
             std::string(planned.projection_runs_out ? "runs out at " + AgeText(planned.projection_last_age)
                                                     : "lasts to " + AgeText(q.to_age)) +
             ")");
  // Taken from the same method as the bands, so that the odds and the requirements below belong to
  // the paths drawn.
  const odds::MethodRequirements& t = mc ? h.monte_carlo_takes : h.historical_takes;
  out.Text(kLeft, y + 4,
           "Odds of lasting to " + AgeText(q.to_age) + ": " + ShareText(m.lasting_percent) + ". To reach the target of " +
               ShareText(q.target) + ":");
  y += 18;
  out.Text(kLeft + 12, y + 4,
           "yearly additions " + RequirementText(t.yearly_additions) + ", or a lump sum now " +
               RequirementText(t.lump_sum) + ", or a cut of " + RequirementText(t.income_cut) +
               " a month in the income needed");
  y += 24;
  out.Text(kLeft, y + 4, "Returns: " + r.source);
  out.marks.back().font_size = 10;
  return out;
}

std::string OddsChart(const OddsReport& r) { return chart::Svg(OddsChartOf(r)); }

}  // namespace kovex::cli
