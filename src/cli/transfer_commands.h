// The subcommands that carry the household's figures out of and into the
// data folder: export (JSON or CSV) and import (JSON).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "cli/cli.h"

namespace kovex::cli {

// Reads a file the user names (a regular file only, so that a FIFO never
// hangs the command). Returns the reason it cannot be read, or nullopt;
// `missing`, when given, says whether it is simply not there.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& text,
                                         bool* missing = nullptr);

struct ExportOptions {
  std::string format = "json";  // or "csv"
  std::string output;           // empty or "-": standard output
};

// kovex export [--format json|csv] [--output FILE].
int RunExport(Context& ctx, const ExportOptions& o);

// kovex import FILE.
int RunImport(Context& ctx, const std::string& file);

}  // namespace kovex::cli
