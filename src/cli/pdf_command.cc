// kovex pdf.
#include "cli/pdf_command.h"

#include <cerrno>
#include <cstdlib>

#include "cli/printer_pdf.h"
#include "cli/whole_file.h"
#include "common/output_file.h"
#include "common/printer_file.h"
#include "common/text.h"
#include "common/clock.h"

#ifndef KOVEX_PDF_FONT
#error "KOVEX_PDF_FONT must name the monospace TrueType font the PDF embeds"
#endif

namespace kovex::cli {

namespace fs = std::filesystem;

namespace {

// A whole number from `least` to `most`.
std::optional<long> WholeNumber(const std::string& text, long least, long most) {
  char* end = nullptr;
  // strtol sets errno when the number overflows but does not clear it on success, so an older
  // error would make a good number look bad.
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  // The empty text needs its own test, since strtol gives 0 for it with `end` at the terminator.
  // "12x" fails because `end` stops at the x.
  if (text.empty() || *end != '\0' || errno != 0 || v < least || v > most) return std::nullopt;
  return v;
}

// The choice of pages the options ask for; a failure's error text is the
// problem with one.
Status ReadChoice(const PdfOptions& o, PageChoice& choice) {
  // An empty option is one not given, and its part of the choice keeps its default. The first bad
  // option ends the reading.
  if (!o.last.empty()) {
    auto n = WholeNumber(o.last, 1, 1000000);
    if (!n) return Status::Error(kExitUsage, "--last takes a number of pages from 1, not " + o.last);
    // The range checked above, 1 to 1000000, makes the cast lossless.
    choice.last = static_cast<size_t>(*n);
  }
  if (!o.module.empty()) {
    auto m = WholeNumber(o.module, 1, 99);
    if (!m) return Status::Error(kExitUsage, "--module takes a module number, not " + o.module);
    choice.module = static_cast<int>(*m);
  }
  if (!o.since.empty()) {
    // The parse only checks the form; the choice keeps the text as it was given.
    if (!ParseDateTime(o.since, true))
      return Status::Error(kExitUsage, "--since takes a date as YYYY-MM-DD [HH:MM[:SS]], not " + o.since);
    choice.since = o.since;
  }
  return Status::Ok();
}

}  // namespace

// Reads the printer file and its index, cuts the text into pages, chooses among them and writes
// the PDF. A problem with the index or an overwide line is only reported; a failure of the other
// steps ends the command with its own exit status.
int RunPdf(Context& ctx, const PdfOptions& o) {
  PageChoice choice;
  if (Status read = ReadChoice(o, choice); !read.ok()) {
    ctx.err << "kovex pdf: " << read.error() << "\n";
    return read.exit_status();
  }
  fs::path printer =
      o.printer_file.empty() ? PrinterFile(ctx.data, ctx.env(kPrinterVariable)) : ctx.cwd / o.printer_file;
  // Without a name the PDF goes beside the printer file. A relative name is taken from ctx.cwd,
  // and an absolute one replaces it.
  fs::path output = o.output.empty() ? printer.parent_path() / "PRINTER.pdf" : ctx.cwd / o.output;
  std::string contents;
  if (Status read = ReadWholeFile(printer, contents); !read.ok()) {
    ctx.err << "kovex pdf: cannot read " << printer.string() << ": " << read.error() << "\n";
    return kExitNoInput;
  }
  std::optional<std::vector<Printout>> index;
  const fs::path index_path = PrinterIndexPath(printer.string());
  std::string index_text;
  bool missing = false;
  // An index that does not exist is normal and passes without a word. One that cannot be read or
  // parsed is reported, and `index` stays empty in all three cases.
  if (Status read = ReadWholeFile(index_path, index_text, &missing); read.ok()) {
    index = ParsePrinterIndex(index_text);
    if (!index)
      ctx.err << "kovex pdf: " << index_path.string() << " is not a printer index; pages of 66 lines are taken\n";
  } else if (!missing) {
    ctx.err << "kovex pdf: cannot read " << index_path.string() << ": " << read.error()
            << "; pages of 66 lines are taken\n";
  }
  Pagination all = PrinterPages(contents, index);
  if (!all.warning.empty()) ctx.err << "kovex pdf: " << index_path.string() << ": " << all.warning << "\n";
  // The first few cut lines are named, the rest counted.
  constexpr size_t kNamed = 5;
  // With 8 cut lines, 5 are named and the line after the loop counts the other 3.
  for (size_t i = 0; i < all.cut_lines.size() && i < kNamed; ++i)
    ctx.err << "kovex pdf: " << printer.string() << ": line " << all.cut_lines[i] << " is wider than "
            << kPdfMaxColumns << " columns; cut there\n";
  if (all.cut_lines.size() > kNamed)
    ctx.err << "kovex pdf: " << printer.string() << ": " << all.cut_lines.size() - kNamed
            << " more lines cut at " << kPdfMaxColumns << " columns\n";
  // Tested before the choice is made, so that a file with no pages is told apart from options that
  // match none.
  if (all.pages.empty()) {
    ctx.err << "kovex pdf: " << printer.string() << " holds no printed page\n";
    return kExitNoInput;
  }
  // The choice is made from the finished pages, so the warnings above cover the whole file,
  // whatever was asked for.
  Pagination p = ChoosePages(all, choice);
  if (p.pages.empty()) {
    ctx.err << "kovex pdf: no page of " << printer.string() << " was printed as asked\n";
    return kExitNoInput;
  }
  std::vector<std::string> footers;
  // One footer for each source, in the same order, also where the source is empty, so that the
  // positions still match.
  for (const std::optional<Printout>& s : p.sources) footers.push_back(PageFooter(s));
  std::string pdf;
  if (Status made = MakePdf(p.pages, KOVEX_PDF_FONT, pdf, footers); !made.ok()) {
    ctx.err << "kovex pdf: " << made.error() << "\n";
    return kExitIoError;
  }
  // A name the user gave is passed on as typed, so that "-" is not first joined to a folder.
  Status written = o.output.empty()
                             ? WriteOutput({}, output.string(), pdf, OutputNaming::kDefault, ctx.out)
                             : WriteOutput(ctx.cwd, o.output, pdf, OutputNaming::kNamedByUser, ctx.out);
  if (!written.ok()) {
    ctx.err << "kovex pdf: " << written.error() << "\n";
    return written.exit_status();
  }
  // The count of pages goes beside a PDF sent to standard output, not into it.
  const bool to_stdout = o.output == "-" || o.output == "/dev/stdout";
  (to_stdout ? ctx.err : ctx.out) << (to_stdout ? "kovex pdf: standard output" : ShownText(output.string())) << ": "
                                  << p.pages.size() << (p.pages.size() == 1 ? " page\n" : " pages\n");
  return 0;
}

}  // namespace kovex::cli
