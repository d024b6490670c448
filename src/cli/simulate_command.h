// `kovex simulate`: will the plan hold? The household's retirement run
// through every historical sequence of years and through Monte Carlo paths
// drawn from the returns table, or (with --withdrawal-rate) the withdrawal
// study, which needs no household. This file parses the options; the odds
// are worked out in src/odds/.
#pragma once

#include <string>

#include "cli/cli.h"

namespace kovex::cli {

// The options as typed; each number is checked when the command runs, so
// that a wrong one is named with its option.
struct SimulateOptions {
  bool demo = false;
  bool csv = false;
  bool json = false;
  std::string svg;
  std::string returns;
  std::string to_age;
  std::string stocks, bonds, cash;
  std::string fee;
  std::string method;  // empty: both
  std::string paths;
  std::string block;
  std::string seed;
  std::string threads;
  std::string target;
  std::string withdrawal_rate;
  std::string years;
  bool at_year_end = false;
  // The whole household: retirement and the education, survivors' and
  // disability plans; `education` is "lump" or "yearly" (empty: yearly).
  bool household = false;
  std::string education;
};

// What a number typed at an option may be.
struct NumberRule {
  double lowest = 0;
  double highest = 0;
  bool whole = false;
};

// Reads the number `text` of option `name`. On a text that is not a plain
// decimal number, or one outside the rule, returns false and writes the
// message naming the option to `why`.
bool ReadOptionNumber(const std::string& name, const std::string& text, const NumberRule& rule, double& value,
                      std::string& why);

int RunSimulate(Context& ctx, const SimulateOptions& o);

}  // namespace kovex::cli
