// `kovex projection`: reads the retirement figures from the data folder (or
// takes the sample case), projects them year by year and writes the table or
// the CSV to standard output and, when asked, the chart to a file.
#pragma once

#include <string>

#include "cli/cli.h"
#include "common/status.h"
#include "deskc/retirement_calc.h"

namespace kovex::cli {

struct ProjectionOptions {
  bool demo = false;  // the sample case of demonstration mode; no file is read
  bool csv = false;   // CSV in place of the table
  std::string svg;    // where to write the chart; empty: no chart
  std::string to_age;  // the horizon age as typed; empty: kDefaultHorizon
};

// The oldest horizon age taken.
inline constexpr float kMostHorizonAge = 150;

// The retirement figures of the data folder `data`, as the projection reads
// them (KVX6.DAT and the shared files); a failure's error text says which
// are missing, or which file cannot be read.
Status LoadRetirementFigures(const std::filesystem::path& data, RetirementFigures& fig);

// The horizon age typed at --to-age (empty: kDefaultHorizon); a failure's
// error text says why the text cannot be one.
Status HorizonAge(const std::string& text, float current_age, float& age);

// kovex projection [--demo] [--csv] [--svg FILE] [--to-age AGE]: runs on the
// data folder, which it only reads.
int RunProjection(Context& ctx, const ProjectionOptions& o);

}  // namespace kovex::cli
