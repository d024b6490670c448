// `kovex whatif` and `kovex compare`: the plan's headline results under
// other assumptions, beside the plan as saved, and the plans of several data
// folders side by side. Both only read: each data file is read once, whole,
// and nothing is written anywhere; the results come from src/plan/. Exit
// status kExitUsage for a change that cannot be made, kExitNoInput when a
// data folder or file cannot be read (or, with the odds, the returns
// table), kExitDataError for a returns table with a problem, kExitIoError
// when the output cannot be written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "common/status.h"
#include "plan/plan_files.h"

namespace kovex::cli {

// Every file of the plan that stands in `dir`, each read once and whole (a
// save replaces a file by renaming a new one over it, so a file read while a
// session saves is the record before or after that save, never half of
// one). A failure's error text says which file or folder cannot be read.
Status ReadPlanFolder(const std::filesystem::path& dir, PlanFiles& out);

struct WhatIfOptions {
  bool demo = false;  // the sample household of demonstration mode
  bool csv = false;
  bool json = false;
  bool odds = false;  // the odds that the savings last, by the household run
  std::vector<std::string> cases;    // NAME:CHANGE[,CHANGE...], as typed
  std::vector<std::string> changes;  // CHANGE..., the case named whatif
};

struct CompareOptions {
  bool csv = false;
  bool json = false;
  bool odds = false;
  std::vector<std::string> folders;
};

// Every file of the plan that stands in `dir`, each read once and whole (a
// save replaces a file by renaming a new one over it, so a file read while a
// session saves is the record before or after that save, never half of
// one). A failure's error text says which file or folder cannot be read
// (exit status kExitNoInput), or that an import into it was cut short
// (kExitTempFail).
Status ReadPlanFolder(const std::filesystem::path& dir, PlanFiles& out);

int RunWhatIf(Context& ctx, const WhatIfOptions& o);
int RunCompare(Context& ctx, const CompareOptions& o);

}  // namespace kovex::cli
