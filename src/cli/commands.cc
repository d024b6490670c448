// The table of the kovex command's subcommands, one line per subcommand in
// the order the help lists them, and each one's options as the parser is
// told them (see cli.h); what a subcommand does is in its own files.
#include <memory>
#include <vector>

#include "cli/cli.h"
#include "cli/history_commands.h"
#include "cli/pdf_command.h"
#include "cli/set_command.h"
#include "cli/projection_command.h"
#include "cli/report_command.h"
#include "cli/simulate_command.h"
#include "cli/transfer_commands.h"
#include "cli/whatif_command.h"
#include "plan/plan_changes.h"

namespace kovex::cli {

namespace {

// Builds the kovex subcommands as data: a maker returns a Command with its help texts, its options
// and a run function. Where there are options, the maker puts their storage on the heap, gives the
// option entries plain pointers into it and lets run hold a share of it. Parsing fills that
// storage and must come first; run then hands it to the subcommand's Run function. A second call
// of a maker gives a Command with storage of its own. Commands() hands out the makers, not
// finished Commands.
Command ProjectionCommand() {
  // Held by shared_ptr because &o->demo and the other addresses below are used after this function
  // has returned. The copy of o captured by run keeps them valid; capturing a reference would
  // leave the entries pointing at storage that is gone.
  auto o = std::make_shared<ProjectionOptions>();
  // Designated initializers must follow the order in which the members are declared, so name,
  // description, options, footer and run keep this order in each maker. A member left out takes
  // its default.
  return {
      .name = "projection",
      .description = "Project the retirement savings year by year: to what age do they last?",
      .options = {{.name = "--demo",
                   .help = "Project the sample case of demonstration mode (reads no file)",
                   .flag = &o->demo},
                  {.name = "--csv",
                   .help = "Write CSV (a row per year and scenario, then the horizon additions) in place of the table",
                   .flag = &o->csv},
                  {.name = "--svg",
                   .help = "Also write the chart of the savings by age to FILE, as SVG",
                   .value = &o->svg,
                   .type_name = "FILE"},
                  {.name = "--to-age",
                   .help = "The age the savings are to last to (default 95)",
                   .value = &o->to_age,
                   .type_name = "AGE"}},
      .footer = "Reads KVX6.DAT and the shared files GEN1.DAT to GEN3.DAT of the data folder and\n"
                "changes nothing there. Exit status 66 when the retirement figures are missing\n"
                "(no KVX6.DAT or no current age in it, or no before-tax yield rate), 64 when the\n"
                "horizon age is not from the current age to 150, 73 when the chart cannot be\n"
                "created, 74 when writing it or the table fails.",
      .run = [o](Context& c) { return RunProjection(c, *o); },
  };
}

// Two studies share this option list: the household's run, and the withdrawal study asked for by
// --withdrawal-rate and --years. Rules between options stand in the help texts, not in the
// entries, so shares of 50, 30 and 10, which add to 90, are for RunSimulate to judge.
Command SimulateCommand() {
  auto o = std::make_shared<SimulateOptions>();
  // Shortens the entries that take a free value. The type comes before the help here, and both are
  // const char*, so swapping them would compile and put the help text where FILE or N belongs.
  auto value = [](const char* name, std::string* v, const char* type, const char* help) {
    return CommandOption{.name = name, .help = help, .value = v, .type_name = type};
  };
  // Written out in full are the entries the helper can't make: the flags, and --method and
  // --education with their choices. Counts, percents and ages are stored as strings, so --paths
  // 10000 reaches RunSimulate as text and still has to be read as a number.
  return {
      .name = "simulate",
      .description = "Will the plan hold? The retirement run through history and Monte Carlo paths",
      .options =
          {
              {.name = "--demo", .help = "Run the sample case of demonstration mode (reads no file)", .flag = &o->demo},
              {.name = "--csv", .help = "Write CSV in place of the table", .flag = &o->csv},
              {.name = "--json", .help = "Write JSON, every figure named, in place of the table", .flag = &o->json},
              value("--svg", &o->svg, "FILE", "Also write the fan chart of the savings by age to FILE, as SVG"),
              value("--returns", &o->returns, "FILE",
                    "Draw from this returns table (the columns of the shipped one) in place of the shipped one"),
              value("--to-age", &o->to_age, "AGE", "The horizon: how long the savings must last (default 95)"),
              value("--stocks", &o->stocks, "P", "Percent of the mix in stocks (with --bonds and --cash, adding to 100)"),
              value("--bonds", &o->bonds, "P", "Percent of the mix in bonds (10-year treasury notes)"),
              value("--cash", &o->cash, "P", "Percent of the mix in cash (3-month treasury bills)"),
              value("--fee", &o->fee, "P", "A yearly cost in percent, taken from the return before tax (default 0)"),
              {.name = "--method",
               .help = "Only one method: historical (every start year) or montecarlo (block bootstrap paths)",
               .value = &o->method,
               .choices = {"historical", "montecarlo"}},
              value("--paths", &o->paths, "N", "Monte Carlo paths (default 10000)"),
              value("--block", &o->block, "K", "Years per block of the bootstrap (default 5)"),
              value("--seed", &o->seed, "S", "Seed of the Monte Carlo draws (default 1); the same seed, the same output"),
              value("--threads", &o->threads, "N", "Threads to run on (default: one per core); the output is the same"),
              value("--target", &o->target, "P", "The odds to reach in what it takes (default 90)"),
              value("--withdrawal-rate", &o->withdrawal_rate, "P",
                    "Withdrawal study: draw P% of $1,000,000 in the first year, raised with inflation"),
              value("--years", &o->years, "N", "Withdrawal study: the years the capital must last"),
              {.name = "--at-year-end", .help = "Withdrawal study: draw at the end of each year", .flag = &o->at_year_end},
              {.name = "--household",
               .help = "The whole household: also each student's college fund, the survivors' and the disability capital",
               .flag = &o->household},
              {.name = "--education",
               .help = "With --household: the household follows module 5's lump sum now or its yearly savings (default)",
               .value = &o->education,
               .choices = {"lump", "yearly"}},
          },
      .footer = "The household's run reads KVX6.DAT, the balance sheet and the shared files of\n"
                "the data folder and changes nothing there. With --withdrawal-rate P --years N\n"
                "it is the withdrawal study instead, on $1,000,000 and no household (50% stocks\n"
                "and 50% bonds unless the mix is given). Exit status 64 for a wrong option\n"
                "(named), 65 for a returns table with a problem (its line and column), 66 when\n"
                "the returns table or the retirement figures are missing, 73 when the chart\n"
                "cannot be written, 74 when the output cannot be written.",
      .run = [o](Context& c) { return RunSimulate(c, *o); },
  };
}

// The defaults named in the help, json and standard output, are not set by these entries. They
// come from what ExportOptions holds at first and how RunExport takes it, so a new default has to
// be made there and in the help together.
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

// Keeps two loose values in place of an options struct, as RunImport takes separate arguments. The
// pointers are captured, and *file and *recompute are read when run is called; copying the values
// at capture would pass on the empty path and the false from before parsing.
Command ImportCommand() {
  auto file = std::make_shared<std::string>();
  auto recompute = std::make_shared<bool>(false);
  return {
      .name = "import",
      .description = "Check a JSON export whole, then write its files, all or nothing",
      .options = {{.name = "FILE", .help = "The JSON document to read", .value = file.get(), .required = true},
                  {.name = "--recompute",
                   .help = "Work out the shared files' totals and results from the module files",
                   .flag = recompute.get()}},
      .run = [file, recompute](Context& c) { return RunImport(c, *file, *recompute); },
  };
}

// No entry is marked required, so a bare kovex pdf is valid. N, DATE and M are stored as typed:
// type_name is a label for the value, not a C++ type, so reading them as numbers or a date is left
// to RunPdf.
Command PdfCommand() {
  auto o = std::make_shared<PdfOptions>();
  return {
      .name = "pdf",
      .description = "Make a PDF of the printed illustrations, one page each",
      .options = {{.name = "--output",
                   .help = "The PDF to write; PRINTER.pdf beside the printer file when not given",
                   .value = &o->output,
                   .type_name = "FILE"},
                  {.name = "--last", .help = "Only the last N pages", .value = &o->last, .type_name = "N"},
                  {.name = "--since",
                   .help = "Only pages printed at or after DATE (YYYY-MM-DD [HH:MM[:SS]])",
                   .value = &o->since,
                   .type_name = "DATE"},
                  {.name = "--module", .help = "Only pages printed for module M", .value = &o->module, .type_name = "M"},
                  {.name = "PRINTER-FILE",
                   .help = "The printer file; the data folder's when not given",
                   .value = &o->printer_file}},
      .run = [o](Context& c) { return RunPdf(c, *o); },
  };
}

// --keep removes snapshots before the list is made, so with --keep 5 at most five are shown. --svg
// comes on top of the listing, while --csv and --json each replace the table; the entries don't
// exclude one another, so both can be set when RunHistory is called.
Command HistoryCommand() {
  auto o = std::make_shared<HistoryOptions>();
  return {
      .name = "history",
      .description = "List the snapshots of the data files, with the plan's key figures at each",
      .options = {{.name = "--keep",
                   .help = "First remove all but the newest N snapshots",
                   .value = &o->keep,
                   .type_name = "N"},
                  {.name = "--csv", .help = "Write CSV (a row per snapshot) in place of the table", .flag = &o->csv},
                  {.name = "--json", .help = "Write JSON (an object per snapshot) in place of the table", .flag = &o->json},
                  {.name = "--svg",
                   .help = "Also write a chart of net worth and retirement savings to FILE, as SVG",
                   .value = &o->svg,
                   .type_name = "FILE"}},
      .footer = "A snapshot of the data files is taken when the planner starts (when a file\n"
                "differs from the latest snapshot), before every import, restore, set and edit,\n"
                "and just before the delete-all-data utility erases the files.",
      .run = [o](Context& c) { return RunHistory(c, *o); },
  };
}

// N is required, as nothing else says which state is to overwrite the files. The undo promised in
// the footer depends on RunRestore taking its snapshot before it touches a file.
Command RestoreCommand() {
  auto o = std::make_shared<RestoreOptions>();
  return {
      .name = "restore",
      .description = "Put the data files back as snapshot N holds them, all or nothing",
      .options = {{.name = "N", .help = "A snapshot number (kovex history)", .value = &o->snapshot, .required = true}},
      .footer = "A snapshot of the files as they stand is taken first, so that a restore can\n"
                "itself be undone. Data files the snapshot does not hold are removed.",
      .run = [o](Context& c) { return RunRestore(c, *o); },
  };
}

// Uses values, not value, so that one call can take several assignments: 'B(1)=85000' 'B(3)=15000'
// gives a list of two, quoted because the shell gives parentheses a meaning of its own. An
// assignment is stored as one string, and splitting it at the equals sign is left to RunSet.
Command SetCommand() {
  auto o = std::make_shared<SetOptions>();
  return {
      .name = "set",
      .description = "Set named figures (CODE=VALUE) and work out the figures that follow from them",
      .options = {{.name = "CODE=VALUE",
                   .help = "B(1)=85000; G(2)#2=9 (the second field of code G(2)); FILE:NAME=VALUE as export names it",
                   .values = &o->assignments,
                   .required = true}},
      .footer = "CODE is the item code of a module file's field (B(1) is module 2's, not its copy\n"
                "in the shared files). The totals and results the shared files carry are then\n"
                "worked out by the modules' own arithmetic. A snapshot is taken first. Exit\n"
                "status 64 for a CODE that names no field or several or a VALUE that is no\n"
                "number, 65 for a value its field cannot hold, 75 while the folder is in use.",
      .run = [o](Context& c) { return RunSet(c, *o); },
  };
}

// There is nothing for the parser to fill, so options is left out and run captures nothing; the
// user's input comes through the edited document.
Command EditCommand() {
  return {
      .name = "edit",
      .description = "Edit the export of the data files in $VISUAL or $EDITOR, then import it",
      .footer = "A document with problems is opened again with them as // lines at its top;\n"
                "closed unchanged after a problem, status 65 and nothing written. An unchanged\n"
                "document writes nothing. The figures the shared files carry are worked out\n"
                "again from the module files, after a snapshot.",
      .run = [](Context& c) { return RunEdit(c); },
  };
}

// B is optional, so kovex diff 3 compares snapshot 3 with the files as they stand, and kovex diff
// 3 5 compares snapshot 3 with snapshot 5. Keep A ahead of B in the list, as neither has a dashed
// name to tell them apart.
Command DiffCommand() {
  auto o = std::make_shared<DiffOptions>();
  return {
      .name = "diff",
      .description = "Every figure that changed between snapshot A and snapshot B (or the files now)",
      .options = {{.name = "A", .help = "A snapshot number (kovex history)", .value = &o->from, .required = true},
                  {.name = "B", .help = "A later snapshot; the data files as they stand when not given",
                   .value = &o->to}},
      .run = [o](Context& c) { return RunDiff(c, *o); },
  };
}

// The change table of the what-if, as its help gives it.
std::string ChangeTable() {
  // Built from NamedChanges() at each call, so a change added there shows in the help without an
  // edit here.
  std::string t = "CHANGE is NAME=VALUE, the value a plain number as typed (1 is 1):\n";
  for (const NamedChangeHelp& c : NamedChanges()) {
    std::string name = std::string("  ").append(c.name).append("=").append(c.value);
    // Fits the left column to 24 characters, padding a short entry and cutting a long one. A name
    // of 6 and a value of 4 take 13 with the two spaces and the equals sign, and 11 spaces follow.
    // Past 24 the end of the value would be lost from the help.
    name.resize(24, ' ');
    t += name + std::string(c.what) + "\n";
  }
  // Laid out by hand to the same width: two spaces, the ten characters of CODE=VALUE and twelve
  // more spaces make 24. A change of the width above has to be made here too.
  t += "  CODE=VALUE            sets a field as kovex set names it: B(3)=15000, G(5)#2=9000\n";
  return t;
}

// Changes go to one of two lists. Bare CHANGE arguments make up the single what-if named whatif,
// while a --case is a column of its own: --case late:B(3)=15000,G(5)#2=9000 is one case with two
// changes. Neither list is required, so both can be empty when RunWhatIf is called.
Command WhatIfCommand() {
  auto o = std::make_shared<WhatIfOptions>();
  // ChangeTable() ends with a newline, so the newline that opens the literal after it in the
  // footer gives a blank line between the table and the text.
  return {
      .name = "whatif",
      .description = "The plan's results under changes, beside the plan as saved",
      .options = {{.name = "--demo",
                   .help = "The sample household of demonstration mode (reads no file)",
                   .flag = &o->demo},
                  {.name = "--csv", .help = "Write CSV (a row per result) in place of the table", .flag = &o->csv},
                  {.name = "--json", .help = "Write JSON in place of the table", .flag = &o->json},
                  {.name = "--odds",
                   .help = "Also the odds that the savings last, by kovex simulate's defaults",
                   .flag = &o->odds},
                  {.name = "--case",
                   .help = "A what-if of its own column, named NAME (may be given again)",
                   .values = &o->cases,
                   .type_name = "NAME:CHANGE[,CHANGE...]"},
                  {.name = "CHANGE", .help = "The changes of the what-if named whatif", .values = &o->changes}},
      .footer = ChangeTable() +
                "\nReads the module files and the shared files GEN1.DAT to GEN3.DAT of the data\n"
                "folder and writes nothing. Exit status 64 for a change that names no figure, a\n"
                "value that is no number or out of its range, or two cases of one name; 66 when\n"
                "a data file cannot be read; 74 when the output cannot be written.",
      .run = [o](Context& c) { return RunWhatIf(c, *o); },
  };
}

// required asks for at least one folder, not two, so a single DIR meets the entry's rule and gives
// one column. --odds adds to the results, while --csv and --json change their form.
Command CompareCommand() {
  auto o = std::make_shared<CompareOptions>();
  return {
      .name = "compare",
      .description = "The results of the plans of several data folders side by side",
      .options = {{.name = "--csv", .help = "Write CSV (a row per result) in place of the table", .flag = &o->csv},
                  {.name = "--json", .help = "Write JSON in place of the table", .flag = &o->json},
                  {.name = "--odds",
                   .help = "Also the odds that the savings last, by kovex simulate's defaults",
                   .flag = &o->odds},
                  {.name = "DIR", .help = "The data folders, a column each", .values = &o->folders, .required = true}},
      .footer = "Each column is headed by its folder's name (its path where two names are the\n"
                "same). Reads the folders' data files and writes nothing. Exit status 66 when a\n"
                "folder or one of its data files cannot be read, 74 when the output cannot be\n"
                "written.",
      .run = [o](Context& c) { return RunCompare(c, *o); },
  };
}

// An absent --paper must stay distinct from a4, because it means asking the system and then the
// locale before A4 is used. The entry therefore sets no default of its own.
Command ReportCommand() {
  auto o = std::make_shared<ReportOptions>();
  return {
      .name = "report",
      .description = "The whole plan as a dated PDF to bring to the bank, with its charts",
      .options = {{.name = "--output",
                   .help = "The PDF to write; REPORT.pdf in the data folder when not given",
                   .value = &o->output,
                   .type_name = "FILE"},
                  {.name = "--paper",
                   .help = "letter or a4; the system's default paper when not given",
                   .value = &o->paper,
                   .choices = {"letter", "a4"}},
                  {.name = "--name", .help = "The household's name on the cover", .value = &o->name, .type_name = "TEXT"},
                  {.name = "--demo",
                   .help = "The sample household of demonstration mode, SAMPLE on every page (reads no file)",
                   .flag = &o->demo}},
      .footer = "Reads the module files, the shared files and the history of the data folder\n"
                "and writes only the PDF. The paper is the system's default (libpaper's\n"
                "PAPERSIZE, PAPERCONF or /etc/papersize), else the locale's (LC_PAPER), else\n"
                "A4. SOURCE_DATE_EPOCH fixes every date in it. Exit status 66 when the data\n"
                "folder cannot be read, 73 when the PDF cannot be created, 74 when writing it\n"
                "fails.",
      .run = [o](Context& c) { return RunReport(c, *o); },
  };
}

}  // namespace

// Handing out makers lets a caller use the table without running a subcommand, as the completion
// generator does when it passes it to BashCompletion. The makers have internal linkage, so a new
// subcommand can't be reached from other files until it has an entry here.
std::span<const CommandMaker> Commands() {
  // Static because the span returned owns nothing: a plain local vector would be destroyed at the
  // return and leave the span pointing at freed memory.
  static const std::vector<CommandMaker> commands = {
      ProjectionCommand,
      SimulateCommand,
      WhatIfCommand,
      CompareCommand,
      ReportCommand,
      ExportCommand,
      ImportCommand,
      PdfCommand,
      HistoryCommand,
      DiffCommand,
      RestoreCommand,
      SetCommand,
      EditCommand,
  };
  return commands;
}

}  // namespace kovex::cli
