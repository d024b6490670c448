// The table of the kovex command's subcommands, one line per subcommand in
// the order the help lists them, and each one's options as the parser is
// told them (see cli.h); what a subcommand does is in its own files.
#include <memory>
#include <vector>

#include "cli/cli.h"
#include "cli/pdf_command.h"
#include "cli/projection_command.h"
#include "cli/transfer_commands.h"

namespace kovex::cli {

namespace {

Command ProjectionCommand() {
  auto request = std::make_shared<ProjectionRequest>();
  auto svg = std::make_shared<std::string>();
  return {
      .name = "projection",
      .description = "Project the retirement savings year by year: to what age do they last?",
      .options = {{.name = "--demo",
                   .help = "Project the sample case of demonstration mode (reads no file)",
                   .flag = &request->demo},
                  {.name = "--csv",
                   .help = "Write CSV (a row per year and scenario) in place of the table",
                   .flag = &request->csv},
                  {.name = "--svg",
                   .help = "Also write the chart of the savings by age to FILE, as SVG",
                   .value = svg.get(),
                   .type_name = "FILE"}},
      .footer = "Reads KVX6.DAT and the shared files GEN1.DAT to GEN3.DAT of the data folder and\n"
                "changes nothing there. Exit status 66 when the retirement figures are missing\n"
                "(no KVX6.DAT or no current age in it, or no before-tax yield rate), 73 when the\n"
                "chart cannot be written.",
      .run =
          [request, svg](Context& c) {
            if (!svg->empty()) request->svg = *svg;
            return RunProjection(*request, c.data, c.out, c.err);
          },
  };
}

Command ExportCommand() {
  auto o = std::make_shared<ExportOptions>();
  return {
      .name = "export",
      .description = "Write the data files as named figures (JSON or CSV)",
      .options = {{.name = "--format",
                   .help = "json (the default) or csv",
                   .value = &o->format,
                   .choices = {"json", "csv"}},
                  {.name = "--output",
                   .help = "The file to write; standard output when not given",
                   .value = &o->output,
                   .type_name = "FILE"}},
      .run = [o](Context& c) { return RunExport(c, *o); },
  };
}

Command ImportCommand() {
  auto file = std::make_shared<std::string>();
  return {
      .name = "import",
      .description = "Check a JSON export whole, then write its files, all or nothing",
      .options = {{.name = "FILE", .help = "The JSON document to read", .value = file.get(), .required = true}},
      .run = [file](Context& c) { return RunImport(c, *file); },
  };
}

Command PdfCommand() {
  auto o = std::make_shared<PdfOptions>();
  return {
      .name = "pdf",
      .description = "Make a PDF of the printed illustrations, one page each",
      .options = {{.name = "--output",
                   .help = "The PDF to write; PRINTER.pdf beside the printer file when not given",
                   .value = &o->output,
                   .type_name = "FILE"},
                  {.name = "PRINTER-FILE",
                   .help = "The printer file; the data folder's when not given",
                   .value = &o->printer_file}},
      .run = [o](Context& c) { return RunPdf(c, *o); },
  };
}

}  // namespace

std::span<const CommandMaker> Commands() {
  static const std::vector<CommandMaker> commands = {
      ProjectionCommand,
      ExportCommand,
      ImportCommand,
      PdfCommand,
  };
  return commands;
}

}  // namespace kovex::cli
