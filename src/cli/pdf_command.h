// kovex pdf: the printed illustrations of a printer file as a PDF.
#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli.h"

namespace kovex::cli {

void AddPdfCommand(CLI::App& app, Context& ctx);

}  // namespace kovex::cli
