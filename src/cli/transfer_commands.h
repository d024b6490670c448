// The subcommands that carry the household's figures out of and into the
// data folder: export (JSON or CSV) and import (JSON).
#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli.h"

namespace kovex::cli {

// Exit statuses of these subcommands (as sysexits.h numbers them).
inline constexpr int kExitDataError = 65;  // import: the document has problems; nothing written
inline constexpr int kExitNoInput = 66;    // the input file cannot be read
inline constexpr int kExitIoError = 74;    // a data file cannot be read or written

void AddExportCommand(CLI::App& app, Context& ctx);
void AddImportCommand(CLI::App& app, Context& ctx);

}  // namespace kovex::cli
