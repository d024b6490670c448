// The returns table `kovex simulate` draws from: the one the planner ships
// (data/annual-returns-1928-2024.csv, installed in the package's data folder
// and copied beside the command in the build), or a file the user names.
#pragma once

#include <filesystem>
#include <string>

#include "common/status.h"
#include "odds/returns_table.h"

namespace kovex::cli {

inline constexpr const char* kReturnsFileName = "annual-returns-1928-2024.csv";

// The shipped table's source and vintage, said under every table and chart
// made from it (data/README.md gives the same).
inline constexpr const char* kShippedReturnsSource =
    "A. Damodaran, \"Historical Returns on Stocks, Bonds and Bills: 1928-2024\", NYU Stern School of Business, "
    "data of January 2025";

struct LoadedReturns {
  odds::ReturnsTable table;
  std::string source;  // what the output says the returns are
};

// Reads `named` (--returns; empty for the shipped table, looked for beside
// the command in `self_dir`, then in `share_subdir` of it). A failure's exit
// status is kExitDataError for a wrong file (its error text "FILE:LINE:COLUMN:
// what is wrong"), kExitNoInput when there is none to read.
Status LoadReturns(const std::filesystem::path& named, const std::filesystem::path& self_dir,
                   const std::filesystem::path& share_subdir, LoadedReturns& out);

}  // namespace kovex::cli
