// The projection subcommand.
#include "cli/projection_command.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "cli/projection.h"
#include "cli/projection_chart.h"
#include "cli/projection_report.h"
#include "common/data_store.h"
#include "common/exit_status.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_state.h"

namespace kovex {

namespace {

// The figures of the data folder, or a message saying which are missing.
std::optional<std::string> LoadFigures(const std::filesystem::path& data, RetirementFigures& fig) {
  DataStore store(data);
  std::string unreadable;
  store.SetReadErrorHandler([&unreadable](const std::string& e) {
    if (unreadable.empty()) unreadable = e;
  });
  if (store.ReadFile(kRetirementFile).status == ReadStatus::kNotFound)
    return "no retirement figures in " + data.string() + ": " + kRetirementFile.name +
           " is missing; enter them in retirement planning (module 6) first";
  RetirementState state;
  LoadRetirement(store, state);
  if (!unreadable.empty()) return unreadable;
  // The retirement module takes a current age of 0 as figures never entered
  // (a first start, or a save that bypassed the module) and asks for them.
  if (state.fig.current_age == 0)
    return "no retirement figures in " + data.string() + ": " + kRetirementFile.name +
           " holds no current age; enter them in retirement planning (module 6) first";
  const float yield = state.fig.yield_rate;
  if (!(std::isfinite(yield) && yield != 0))
    return "no before-tax yield rate in " + (data / kGen1File.name).string() +
           "; enter the economic assumptions (module 4) first";
  fig = state.fig;
  return std::nullopt;
}

std::optional<std::string> WriteChart(const std::filesystem::path& path, const std::string& svg) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file << svg;
  if (file) file.close();
  if (!file) return "cannot write the chart to " + path.string() + ": " + std::strerror(errno);
  return std::nullopt;
}

// The horizon age of the request, or a message saying why it cannot be one.
std::optional<std::string> HorizonAge(const std::string& text, float current_age, float& age) {
  age = kDefaultHorizon;
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  const bool number = end != text.c_str() && *end == '\0' && errno == 0 && std::isfinite(v);
  if (!number || v < current_age || v > kMostHorizonAge)
    return "--to-age " + text + ": the horizon must be an age from the current age (" + AgeText(current_age) +
           ") to " + AgeText(kMostHorizonAge);
  age = static_cast<float>(v);
  return std::nullopt;
}

}  // namespace

int RunProjection(const ProjectionRequest& request, const std::filesystem::path& data, std::ostream& out,
                  std::ostream& err) {
  RetirementFigures fig;
  if (request.demo) {
    fig = DemonstrationFigures();
  } else if (auto missing = LoadFigures(data, fig)) {
    err << "kovex projection: " << *missing << "\n";
    return kExitNoInput;
  }
  float to_age = kDefaultHorizon;
  if (auto bad = HorizonAge(request.to_age, fig.current_age, to_age)) {
    err << "kovex projection: " << *bad << "\n";
    return kExitUsage;
  }
  const Projection projection = Project(fig, to_age);
  if (request.svg) {
    if (auto failed = WriteChart(*request.svg, ProjectionChart(projection))) {
      err << "kovex projection: " << *failed << "\n";
      return kExitCannotCreate;
    }
  }
  out << (request.csv ? ProjectionCsv(projection) : ProjectionTable(projection));
  out.flush();
  return 0;
}

}  // namespace kovex
