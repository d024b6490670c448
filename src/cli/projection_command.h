// `kovex projection`: reads the retirement figures from the data folder (or
// takes the sample case), projects them year by year and writes the table or
// the CSV to standard output and, when asked, the chart to a file.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace kovex {

class DataStore;

struct ProjectionRequest {
  bool demo = false;  // the sample case of demonstration mode; no file is read
  bool csv = false;   // CSV in place of the table
  std::optional<std::filesystem::path> svg;  // where to write the chart
};

// Exit statuses besides 0.
inline constexpr int kNoRetirementFigures = 66;  // no KVX6.DAT, or no yield rate
inline constexpr int kChartNotWritten = 73;

// Runs the request; messages for a failure go to `err`. Returns the exit
// status.
int RunProjection(const ProjectionRequest& request, const DataStore& store, std::ostream& out, std::ostream& err);

}  // namespace kovex
