// The kovex command: parses its options with CLI11 and either runs a
// subcommand or says where to start the planner (KOVEX in the data folder).
//
// Adding a subcommand
// -------------------
// Each subcommand lives in files of its own under src/cli/ (for instance
// pdf_command.h and pdf_command.cc) and offers its options as a plain
// struct and one function that runs it:
//
//   // pdf_command.h
//   struct PdfOptions { std::string output; std::string printer_file; };
//   int RunPdf(Context& ctx, const PdfOptions& o);
//
// It is told to the option parser as a Command, made by one function listed
// once in the table of commands.cc:
//
//   Command PdfCommand() {
//     auto o = std::make_shared<PdfOptions>();
//     return {.name = "pdf",
//             .description = "Make a PDF of the printed illustrations, one page each",
//             .options = {{.name = "--output", .help = "The PDF to write", .value = &o->output,
//                          .type_name = "FILE"}},
//             .run = [o](Context& c) { return RunPdf(c, *o); }};
//   }
//
// The action runs after the whole command line has been parsed, with
// Context::data the data folder (chosen and created) and the current folder
// left as the user's, so file arguments are taken from where the user
// stands. It returns the exit status and writes to Context::out and
// Context::err, never to std::cout directly. Every file it writes for the
// user, and any output the user may send to standard output with "-", goes
// through WriteOutput (common/output_file.h): a temporary file beside it,
// synced and renamed, 0600 when new, never through a link, a FIFO or a
// device refused; on failure say its error() after "kovex NAME: " and
// return its exit_status() (73 cannot be created, 74 a write failed).
// Standard output is checked after every action (74 when it failed). A
// subcommand that writes the data files takes the session lock and calls
// FinishUnfinishedImport first, one that only reads them
// StopAtUnfinishedImport (cli/unfinished_import.h).
// --data DIR is accepted before and after the subcommand's name. Give the
// subcommand its entry in the manual page as well (doc/kovex.1, COMMANDS,
// as the comment there says); a test checks that every subcommand has one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/data_folder.h"
#include "common/exit_status.h"

namespace kovex::cli {

struct Context;
using Action = std::function<int(Context&)>;

// What the command's parts share while it runs.
struct Context {
  Context(Env env_in, std::ostream& out_in, std::ostream& err_in, std::filesystem::path cwd_in,
          std::filesystem::path self_dir_in)
      : env(std::move(env_in)), out(out_in), err(err_in), cwd(std::move(cwd_in)), self_dir(std::move(self_dir_in)) {}

  Env env;
  std::ostream& out;
  std::ostream& err;
  std::filesystem::path cwd;       // the folder the command was started in
  std::filesystem::path self_dir;  // the folder holding the kovex executable
  std::string data_option;         // --data as given; empty when not given
  std::filesystem::path data;      // the data folder, set before an action runs
  Action action;                   // the chosen subcommand's; empty: the planner
};

// One option or argument of a subcommand: a name that begins with "-" is an
// option ("--format"), any other an argument ("FILE").
struct CommandOption {
  std::string name;
  std::string help;
  std::string* value = nullptr;  // where its text goes; null for a flag
  bool* flag = nullptr;          // a flag's: set when it is given
  // Where every text goes, one per time the option is given (or, for an
  // argument, every argument that remains); null for one text or a flag.
  std::vector<std::string>* values = nullptr;
  std::string type_name = {};    // the help's word for its text ("FILE")
  std::vector<std::string> choices = {};  // when not empty, the only texts taken
  bool required = false;
};

// A subcommand as the parser is told it: its name and line in the help, its
// options, the end of its own help, and its action. What the options are
// read into is held by the action, so that it lives as long as the action.
struct Command {
  std::string name;
  std::string description;
  std::vector<CommandOption> options = {};
  std::string footer = {};
  Action run;
};

using CommandMaker = Command (*)();

// The names the parser takes for option `o`: its name split at commas
// ("-h,--help"), and -o before every --output.
std::vector<std::string> OptionNames(const CommandOption& o);

// The options of the kovex command itself, taken before and after a
// subcommand's name: --data (its text into `data`), help and version.
inline constexpr char kHelpOption[] = "-h,--help";
inline constexpr char kVersionOption[] = "--version";
std::vector<CommandOption> CommandLevelOptions(std::string* data);

// Every subcommand of the kovex command (commands.cc).
std::span<const CommandMaker> Commands();

// Where the planner is to be started.
struct Start {
  std::filesystem::path program;  // KOVEX
  std::filesystem::path folder;   // the data folder, to run it in
};

struct Result {
  int status = 0;
  std::optional<Start> start;  // set: start KOVEX; status is then 0
};

// The KOVEX program next to the kovex command: in `programs_subdir` of its
// folder when installed (libexec/kovex beside bin/), else in its own folder
// (the build folder). Empty when neither has it.
std::filesystem::path FindPlanner(const std::filesystem::path& self_dir, const std::filesystem::path& programs_subdir);

// Runs the command line `args` (without the program name).
Result RunCli(const std::vector<std::string>& args, Context& ctx, std::span<const CommandMaker> commands);

}  // namespace kovex::cli
