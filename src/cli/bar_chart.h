// A chart of amounts as horizontal bars, one a row, each labelled with its
// name and its amount so that it reads without colour; bars of a second
// kind (liabilities beside assets, expenses beside income) drawn in a
// second, darker shade and named in the legend.
#pragma once

#include <string>
#include <vector>

#include "cli/chart.h"

namespace kovex {

struct Bar {
  std::string label;
  float amount = 0;
  bool second_kind = false;
};

// `kinds` names the two kinds in the legend ("Assets", "Liabilities").
chart::Chart BarChart(const std::string& title, const std::vector<Bar>& bars, const std::string& first_kind,
                      const std::string& second_kind);

}  // namespace kovex
