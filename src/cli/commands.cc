// The table of the kovex command's subcommands, one line per subcommand in
// the order the help lists them, and each one's options as the parser takes
// them (see cli.h); what a subcommand does is in its own files.
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/cli.h"
#include "cli/pdf_command.h"
#include "cli/projection_command.h"
#include "cli/transfer_commands.h"

namespace kovex::cli {

namespace {

void AddProjectionCommand(CLI::App& app, Context& ctx) {
  auto request = std::make_shared<ProjectionRequest>();
  auto svg = std::make_shared<std::string>();
  CLI::App* cmd = AddCommand(app, ctx, "projection",
                             "Project the retirement savings year by year: to what age do they last?",
                             [request, svg](Context& c) {
                               if (!svg->empty()) request->svg = *svg;
                               return RunProjection(*request, c.data, c.out, c.err);
                             });
  cmd->add_flag("--demo", request->demo, "Project the sample case of demonstration mode (reads no file)");
  cmd->add_flag("--csv", request->csv, "Write CSV (a row per year and scenario) in place of the table");
  cmd->add_option("--svg", *svg, "Also write the chart of the savings by age to FILE, as SVG")->type_name("FILE");
  cmd->footer(
      "Reads KVX6.DAT and the shared files GEN1.DAT to GEN3.DAT of the data folder and\n"
      "changes nothing there. Exit status 66 when the retirement figures are missing\n"
      "(no KVX6.DAT or no current age in it, or no before-tax yield rate), 73 when the\n"
      "chart cannot be written.");
}

void AddExportCommand(CLI::App& app, Context& ctx) {
  auto o = std::make_shared<ExportOptions>();
  CLI::App* cmd = AddCommand(app, ctx, "export",
                             "Write the data files as named figures (JSON or CSV)",
                             [o](Context& c) { return RunExport(c, *o); });
  cmd->add_option("--format", o->format, "json (the default) or csv")->check(CLI::IsMember({"json", "csv"}));
  cmd->add_option("--output", o->output, "The file to write; standard output when not given")->type_name("FILE");
}

void AddImportCommand(CLI::App& app, Context& ctx) {
  auto file = std::make_shared<std::string>();
  CLI::App* cmd = AddCommand(app, ctx, "import",
                             "Check a JSON export whole, then write its files, all or nothing",
                             [file](Context& c) { return RunImport(c, *file); });
  cmd->add_option("FILE", *file, "The JSON document to read")->required();
}

void AddPdfCommand(CLI::App& app, Context& ctx) {
  auto o = std::make_shared<PdfOptions>();
  CLI::App* cmd = AddCommand(app, ctx, "pdf", "Make a PDF of the printed illustrations, one page each",
                             [o](Context& c) { return RunPdf(c, *o); });
  cmd->add_option("--output", o->output, "The PDF to write; PRINTER.pdf beside the printer file when not given")
      ->type_name("FILE");
  cmd->add_option("PRINTER-FILE", o->printer_file, "The printer file; the data folder's when not given");
}

}  // namespace

std::span<const CommandAdder> Commands() {
  static const std::vector<CommandAdder> commands = {
      AddProjectionCommand,
      AddExportCommand,
      AddImportCommand,
      AddPdfCommand,
  };
  return commands;
}

}  // namespace kovex::cli
