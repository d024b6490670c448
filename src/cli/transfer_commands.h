// The subcommands that carry the household's figures out of and into the
// data folder: export (JSON or CSV) and import (JSON).
#pragma once

#include <filesystem>
#include <string>

#include "cli/cli.h"

namespace kovex::cli {

struct ExportOptions {
  std::string format = "json";  // or "csv"
  std::string output;           // empty or "-": standard output
};

// kovex export [--format json|csv] [--output FILE].
int RunExport(Context& ctx, const ExportOptions& o);

// kovex import FILE.
// The files are written as the document holds them; the shared files'
// figures that disagree with the module files are named in a warning, and
// with `recompute` worked out from them and written too.
int RunImport(Context& ctx, const std::string& file, bool recompute = false);

}  // namespace kovex::cli
