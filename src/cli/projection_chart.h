// The projection as a chart: a self-contained SVG image of the savings by
// age for the three scenarios, with the retirement age and each run-out age
// marked and the axes labelled in dollars and years.
#pragma once

#include <string>

#include "cli/chart.h"
#include "cli/projection.h"

namespace kovex {

// The whole SVG document. Each scenario is one polyline (its id is
// "savings-" and the scenario name in lower case with hyphens) holding one
// point per row of that scenario: the total at each age while saving, and the
// savings left at the end of each year of retirement.
std::string ProjectionChart(const Projection& p);

// The same chart as its description, for a renderer other than SVG.
chart::Chart ProjectionChartOf(const Projection& p);

// "as-planned", "with-yearly-additions", "with-lump-sum-now".
std::string ScenarioId(Scenario s);

}  // namespace kovex
