// kovex pdf.
#include "cli/pdf_command.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "cli/printer_pdf.h"
#include "cli/transfer_commands.h"

#ifndef KOVEX_PDF_FONT
#error "KOVEX_PDF_FONT must name the monospace TrueType font the PDF embeds"
#endif

namespace kovex::cli {

namespace fs = std::filesystem;

namespace {

// The data folder's printer file: $KOVEX_PRINTER (taken from the data
// folder when relative, as the programs take it) or PRINTER.TXT there.
fs::path DefaultPrinterFile(const Context& ctx) {
  std::optional<std::string> named = ctx.env("KOVEX_PRINTER");
  if (named && !named->empty()) return ctx.data / *named;
  return ctx.data / "PRINTER.TXT";
}

}  // namespace

int RunPdf(Context& ctx, const PdfOptions& o) {
  fs::path printer = o.printer_file.empty() ? DefaultPrinterFile(ctx) : ctx.cwd / o.printer_file;
  fs::path output = o.output.empty() ? printer.parent_path() / "PRINTER.pdf" : ctx.cwd / o.output;
  std::string contents;
  if (std::optional<std::string> why = ReadWholeFile(printer, contents)) {
    ctx.err << "kovex pdf: cannot read " << printer.string() << ": " << *why << "\n";
    return kExitNoInput;
  }
  std::optional<std::vector<Printout>> index;
  const fs::path index_path = PrinterIndexPath(printer.string());
  std::string index_text;
  bool missing = false;
  if (std::optional<std::string> why = ReadWholeFile(index_path, index_text, &missing); !why) {
    index = ParsePrinterIndex(index_text);
    if (!index)
      ctx.err << "kovex pdf: " << index_path.string() << " is not a printer index; pages of 66 lines are taken\n";
  } else if (!missing) {
    ctx.err << "kovex pdf: cannot read " << index_path.string() << ": " << *why << "; pages of 66 lines are taken\n";
  }
  Pagination p = PrinterPages(contents, index);
  if (!p.warning.empty()) ctx.err << "kovex pdf: " << index_path.string() << ": " << p.warning << "\n";
  if (p.pages.empty()) {
    ctx.err << "kovex pdf: " << printer.string() << " holds no printed page\n";
    return kExitNoInput;
  }
  std::string error;
  std::optional<std::string> pdf = MakePdf(p.pages, KOVEX_PDF_FONT, error);
  if (!pdf) {
    ctx.err << "kovex pdf: " << error << "\n";
    return kExitIoError;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  if (out) out.write(pdf->data(), static_cast<std::streamsize>(pdf->size()));
  if (out) out.close();
  if (!out) {
    ctx.err << "kovex pdf: cannot write " << output.string() << ": " << std::strerror(errno) << "\n";
    return kExitCannotCreate;
  }
  ctx.out << output.string() << ": " << p.pages.size() << (p.pages.size() == 1 ? " page\n" : " pages\n");
  return 0;
}

}  // namespace kovex::cli
