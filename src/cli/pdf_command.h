// kovex pdf: the printed illustrations of a printer file as a PDF.
#pragma once

#include <string>

#include "cli/cli.h"

namespace kovex::cli {

struct PdfOptions {
  std::string output;        // empty: PRINTER.pdf beside the printer file
  std::string printer_file;  // empty: the data folder's
  std::string last;          // the last N pages
  std::string since;         // pages printed at or after DATE
  std::string module;        // pages printed for module M
};

// kovex pdf [--output FILE] [--last N] [--since DATE] [--module M]
// [PRINTER-FILE].
int RunPdf(Context& ctx, const PdfOptions& o);

}  // namespace kovex::cli
