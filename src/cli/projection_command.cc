// The projection subcommand.
#include "cli/projection_command.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/projection.h"
#include "cli/projection_chart.h"
#include "cli/projection_report.h"
#include "cli/unfinished_import.h"
#include "common/data_store.h"
#include "common/exit_status.h"
#include "common/output_file.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_state.h"

namespace kovex::cli {

// Checks and gathers the input of the projection, runs it and writes the results, turning each
// failure into a message on ctx.err and an exit status. RunProjection needs the figures before the
// horizon, because HorizonAge measures the typed age against their current age, and Project runs
// only once both are settled. The chart is written ahead of the table, so a chart that fails
// leaves no table behind.
Status LoadRetirementFigures(const std::filesystem::path& data, RetirementFigures& fig) {
  DataStore store(data);
  std::string unreadable;
  // Read errors arrive through this callback, so it must be set before the reads below. Only the
  // first message is kept.
  store.SetReadErrorHandler([&unreadable](const std::string& e) {
    if (unreadable.empty()) unreadable = e;
  });
  if (store.ReadFile(kRetirementFile).status == ReadStatus::kNotFound)
    return Status::Error("no retirement figures in " + data.string() + ": " + kRetirementFile.name +
                         " is missing; enter them in retirement planning (module 6) first");
  RetirementState state;
  LoadRetirement(store, state);
  // Tested before the figures are judged, so that an unreadable file is reported as such and not
  // as a missing age or yield.
  if (!unreadable.empty()) return Status::Error(unreadable);
  // The retirement module takes a current age of 0 as figures never entered
  // (a first start, or a save that bypassed the module) and asks for them.
  if (state.fig.current_age == 0)
    return Status::Error("no retirement figures in " + data.string() + ": " + kRetirementFile.name +
                         " holds no current age; enter them in retirement planning (module 6) first");
  // A yield of 0 counts as not entered and is refused along with infinity and NaN; a negative
  // yield passes.
  const float yield = state.fig.yield_rate;
  if (!(std::isfinite(yield) && yield != 0))
    return Status::Error("no before-tax yield rate in " + (data / kGen1File.name).string() +
                         "; enter the economic assumptions (module 4) first");
  // Assigned only on success: after an error the caller's figures are as they were.
  fig = state.fig;
  return Status::Ok();
}

Status HorizonAge(const std::string& text, float current_age, float& age) {
  // Set first, so an empty text gives the default without the range check, and a refused text
  // leaves the default too.
  age = kDefaultHorizon;
  if (text.empty()) return Status::Ok();
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old value would refuse a good
  // number.
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be the number: "90" passes, "90x" stops at the x and "abc" does not move
  // end at all. strtod also accepts "inf" and "nan", hence isfinite.
  const bool number = end != text.c_str() && *end == '\0' && errno == 0 && std::isfinite(v);
  // Both ends are allowed: at a current age of 45, 45 and 150 pass while 44.9 and 150.5 do not.
  if (!number || v < current_age || v > kMostHorizonAge)
    return Status::Error("--to-age " + text + ": the horizon must be an age from the current age (" +
                         AgeText(current_age) + ") to " + AgeText(kMostHorizonAge));
  age = static_cast<float>(v);
  return Status::Ok();
}

int RunProjection(Context& ctx, const ProjectionOptions& o) {
  RetirementFigures fig;
  // This store lives only for the import check; LoadRetirementFigures opens its own. The sample
  // case skips the check.
  if (DataStore store(ctx.data); !o.demo) {
    if (int status = StopAtUnfinishedImport(ctx, store, "projection"); status != kExitOk) return status;
  }
  if (o.demo) {
    fig = DemonstrationFigures();
  } else if (Status loaded = LoadRetirementFigures(ctx.data, fig); !loaded.ok()) {
    ctx.err << "kovex projection: " << loaded.error() << "\n";
    return kExitNoInput;
  }
  float to_age = kDefaultHorizon;
  if (Status horizon = HorizonAge(o.to_age, fig.current_age, to_age); !horizon.ok()) {
    ctx.err << "kovex projection: " << horizon.error() << "\n";
    return kExitUsage;
  }
  const Projection projection = Project(fig, to_age);
  // The chart's file is named as given (from where the user stands); "-"
  // is standard output, which then holds the chart alone.
  if (!o.svg.empty()) {
    Status chart = WriteOutput({}, o.svg, ProjectionChart(projection), OutputNaming::kNamedByUser, ctx.out);
    if (!chart.ok()) {
      ctx.err << "kovex projection: the chart: " << chart.error() << "\n";
      return chart.exit_status();
    }
  }
  if (IsStandardOutput(o.svg)) return kExitOk;  // the chart alone goes there
  const std::string table_text = o.csv ? ProjectionCsv(projection) : ProjectionTable(projection);
  if (Status table = WriteOutput({}, "-", table_text, OutputNaming::kNamedByUser, ctx.out); !table.ok()) {
    ctx.err << "kovex projection: " << table.error() << "\n";
    return table.exit_status();
  }
  return kExitOk;
}

}  // namespace kovex::cli
