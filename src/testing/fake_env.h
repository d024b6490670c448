// A made-up environment for the kovex command's tests.
#pragma once

#include <map>
#include <string>

#include "cli/data_folder.h"

namespace kovex::testing {

inline cli::Env FakeEnv(std::map<std::string, std::string> vars) {
  return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace kovex::testing
