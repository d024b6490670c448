// `kovex projection`: reads the retirement figures from the data folder (or
// takes the sample case), projects them year by year and writes the table or
// the CSV to standard output and, when asked, the chart to a file.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace kovex {

struct ProjectionRequest {
  bool demo = false;  // the sample case of demonstration mode; no file is read
  bool csv = false;   // CSV in place of the table
  std::optional<std::filesystem::path> svg;  // where to write the chart
  std::string to_age;  // the horizon age as typed; empty: kDefaultHorizon
};

// The oldest horizon age taken.
inline constexpr float kMostHorizonAge = 150;

// kovex projection [--demo] [--csv] [--svg FILE] [--to-age AGE]: runs the request on the
// data folder `data`, which it only reads; messages for a failure go to
// `err`. Returns the exit status.
int RunProjection(const ProjectionRequest& request, const std::filesystem::path& data, std::ostream& out,
                  std::ostream& err);

}  // namespace kovex
