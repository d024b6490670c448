// The household's run as a fan chart: a self-contained SVG image of the
// savings by age in today's dollars for the plan as it stands, the paths'
// 10th to 90th and 25th to 75th percentiles as bands, their median and the
// projection's line, the retirement and horizon ages marked, and the odds,
// the target and what it takes in the legend. Drawn in greys, dashes and
// widths alone, so that it reads the same printed in grey.
#pragma once

#include <string>

#include "cli/chart.h"
#include "cli/simulate_report.h"

namespace kovex::cli {

// Monte Carlo's paths when they were run, else the historical ones. The
// bands are polygons with the ids "band-10-90" and "band-25-75", the median
// and the projection polylines "median" and "projection".
std::string OddsChart(const OddsReport& r);

// The same chart as its description, for a renderer other than SVG.
chart::Chart OddsChartOf(const OddsReport& r);

}  // namespace kovex::cli
