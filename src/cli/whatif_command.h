// `kovex whatif` and `kovex compare`: the plan's headline results under
// other assumptions, beside the plan as saved, and the plans of several data
// folders side by side. Both only read: each data file is read once, whole,
// and nothing is written anywhere; the results come from src/plan/. Exit
// status kExitUsage for a change that cannot be made, kExitNoInput when a
// data folder or file cannot be read (or, with the odds, the returns
// table), kExitDataError for a returns table with a problem, kExitIoError
// when the output cannot be written.
#pragma once

#include <string>
#include <vector>

#include "cli/cli.h"

namespace kovex::cli {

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

int RunWhatIf(Context& ctx, const WhatIfOptions& o);
int RunCompare(Context& ctx, const CompareOptions& o);

}  // namespace kovex::cli
