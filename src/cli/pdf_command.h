// kovex pdf: the printed illustrations of a printer file as a PDF.
#pragma once

#include <string>

#include "cli/cli.h"

namespace kovex::cli {

struct PdfOptions {
  std::string output;        // empty: PRINTER.pdf beside the printer file
  std::string printer_file;  // empty: the data folder's
};

// kovex pdf [--output FILE] [PRINTER-FILE].
int RunPdf(Context& ctx, const PdfOptions& o);

}  // namespace kovex::cli
