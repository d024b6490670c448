// Parsing the kovex command line and choosing what to run.
#include "cli/cli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <sstream>

#include "cli/wrapped_text.h"
#include "common/output_file.h"
#include "common/text.h"

#ifndef KOVEX_VERSION
#error "KOVEX_VERSION must be the project version"
#endif
#if !defined(KOVEX_COPYRIGHT) || !defined(KOVEX_BUG_ADDRESS)
#error "KOVEX_COPYRIGHT must be the licence's copyright line, KOVEX_BUG_ADDRESS where bugs are reported"
#endif
#ifndef KOVEX_PROGRAMS_SUBDIR
#error "KOVEX_PROGRAMS_SUBDIR must be the programs' folder relative to the command's"
#endif

namespace kovex::cli {

namespace fs = std::filesystem;

// What --version says after the version.
#define KOVEX_LICENCE \
    "License MIT: see LICENSE, installed as share/doc/kovex/copyright.\n" \
    "This is free software: you are free to change and redistribute it.\n" \
    "There is NO WARRANTY, to the extent permitted by law."

// The programs' folder is tried before the command's own, so an installed KOVEX wins when both
// exist. The path is tidied by its text alone: /usr/bin with ../libexec/kovex gives
// /usr/libexec/kovex/KOVEX.
fs::path FindPlanner(const fs::path& self_dir, const fs::path& programs_subdir) {
  for (const fs::path& p : {self_dir / programs_subdir / "KOVEX", self_dir / "KOVEX"})
    if (::access(p.c_str(), X_OK) == 0) return p.lexically_normal();
  return {};
}

std::vector<std::string> OptionNames(const CommandOption& o) {
  std::vector<std::string> names;
  // Running up to and including the size lets the last piece end at the end of the text. For
  // "-h,--help" the first comma is at 2, which gives "-h"; the next search finds none, so the
  // piece from 3 to 9 is "--help" and at becomes 10, which ends the loop.
  for (size_t at = 0; at <= o.name.size();) {
    size_t comma = o.name.find(',', at);
    if (comma == std::string::npos) comma = o.name.size();
    names.push_back(o.name.substr(at, comma - at));
    at = comma + 1;
  }
  if (o.name == "--output") names.insert(names.begin(), "-o");
  return names;
}

// Only --data has a place for its text. Help and version have none because RunCli hands them to
// CLI11's own help and version flags, picking them out by name.
std::vector<CommandOption> CommandLevelOptions(std::string* data) {
  return {{.name = "--data",
           .help = "Keep the data files in DIR (before or after a subcommand)",
           .value = data,
           .type_name = "DIR"},
          {.name = kHelpOption, .help = "Show this help and exit"},
          {.name = kVersionOption, .help = "Show the version, the copyright and the licence, and exit"}};
}

namespace {

// The columns every line of the help fits in.
constexpr int kHelpWidth = 80;

// Joined at compile time; it closes the command's help and each subcommand's.
constexpr char kBugReports[] = "Report bugs to <" KOVEX_BUG_ADDRESS ">.";

// CLI11's help, with every text wrapped to the help's width: option and
// subcommand descriptions under their column, the rest under each line's
// head.
class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option_desc(const CLI::Option* opt) const override {
    return Fitted(CLI::Formatter::make_option_desc(opt));
  }
  // Built here rather than by wrapping the base class's result, because that holds the name and
  // the description together and only the description may be fitted to its column.
  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    CLI::detail::format_help(out, sub->get_display_name(true), Fitted(sub->get_description()), column_width_);
    return out.str();
  }
  std::string make_description(const CLI::App* app) const override {
    return WrappedLines(CLI::Formatter::make_description(app), kHelpWidth);
  }
  std::string make_footer(const CLI::App* app) const override {
    return WrappedLines(CLI::Formatter::make_footer(app), kHelpWidth);
  }

 private:
  // A description that stands from column column_width_ on.
  std::string Fitted(const std::string& text) const {
    // With the column at 30, 50 columns are left for the text.
    return WrappedLines(text, kHelpWidth - static_cast<int>(column_width_));
  }
};

// Tells the parser of option `o` of `app`.
void AddOption(CLI::App& app, CommandOption& o) {
  std::string names;
  // CLI11 takes all names of an option as one text with commas, so "--output" is handed over as
  // "-o,--output".
  for (const std::string& n : OptionNames(o)) names += (names.empty() ? "" : ",") + n;
  const std::string& help = o.help;  // as a const text CLI11 takes it for the help, not the result
  // The first pointer that is set decides the kind: one text, a list of texts, a flag with a bool,
  // or a flag that is accepted and stored nowhere. The parser writes through these pointers, so
  // what they point to must live until parsing is over.
  CLI::Option* opt = o.value    ? app.add_option(names, *o.value, help)
                     : o.values ? app.add_option(names, *o.values, help)
                     : o.flag   ? app.add_flag(names, *o.flag, help)
                                : app.add_flag(names, help);
  // An option given again adds a text; it takes one each time.
  if (o.values && o.name.front() == '-') opt->allow_extra_args(false);
  if (!o.type_name.empty()) opt->type_name(o.type_name);
  // A text outside the list makes the parse throw, which RunCli reports as a usage error.
  if (!o.choices.empty()) opt->check(CLI::IsMember(o.choices));
  if (o.required) opt->required();
}

// Tells the parser of subcommand `c`; when it is chosen, its action is
// the one to run.
void AddCommand(CLI::App& app, Context& ctx, Command& c) {
  CLI::App* cmd = app.add_subcommand(c.name, c.description);
  // The callback only notes the action. It fires during the parse, before the data folder is
  // chosen and created, so running the action here would be too early. The action is copied into
  // the callback, while ctx is held by reference and must outlive the parser.
  cmd->callback([&ctx, run = c.run] { ctx.action = run; });
  cmd->footer(c.footer.empty() ? kBugReports : c.footer + "\n\n" + kBugReports);
  for (CommandOption& o : c.options) AddOption(*cmd, o);
}

// Works out the data folder afresh and only names it; the folder is not created for the sake of
// the help. A source other than "default" is shown as given, for instance "(from --data)".
std::string Footer(const Context& ctx) {
  DataFolder d = ChooseDataFolder(ctx.env, ctx.data_option, ctx.cwd);
  std::ostringstream f;
  f << "Without a subcommand, starts the planner (KOVEX) in the data folder.\n"
       "\n"
       "Data folder in use: "
    << ShownText(d.path.string()) << " (" << (d.source == "default" ? "the default" : "from " + d.source)
    << ")\n"
       "\n"
       "Environment:\n"
       "  KOVEX_DATA      the data folder, unless --data is given\n"
       "  XDG_DATA_HOME   when KOVEX_DATA is not set and this is an absolute path,\n"
       "                  the data folder is $XDG_DATA_HOME/kovex; otherwise it is\n"
       "                  ~/.local/share/kovex (created with mode 0700 when missing)\n"
       "  KOVEX_PRINTER   the file printed pages are appended to; by default\n"
       "                  PRINTER.TXT in the data folder\n"
       "  VISUAL, EDITOR  the editor kovex edit opens (else vi)\n"
       "  SOURCE_DATE_EPOCH  fixes the clock that dates printouts and snapshots\n"
       "\n"
       "Exit status:\n"
       "  0    the planner or the subcommand ended normally\n"
       "  1    the planner's input ended before the way out\n"
       "  64   an unknown option or argument\n"
       "  65   import, edit: the document has problems; nothing was written;\n"
       "       set: a value its field cannot hold; simulate: the returns table\n"
       "       has a problem\n"
       "  66   projection: the retirement figures are missing; import: the\n"
       "       document cannot be read; pdf: the printer file cannot be read\n"
       "       or holds no printed page; simulate: the returns table cannot\n"
       "       be read; whatif, compare: a data folder or file cannot be read;\n"
       "       history, diff, restore: no such snapshot, or none yet\n"
       "  70   the planner stopped on an unexpected failure\n"
       "  73   the data folder or a file to write cannot be created (no such\n"
       "       folder, no permission, a folder, a FIFO or a device in its place)\n"
       "  74   export, import, set, edit, restore: a data file cannot be read or\n"
       "       written; history, diff, restore: the history cannot be read; pdf: the\n"
       "       PDF cannot be made; any command: writing its output file or\n"
       "       standard output failed; the planner: the control record it needs\n"
       "       to go on cannot be written\n"
       "  75   another planner session is using the data folder; nothing was\n"
       "       written; a command that only reads the data files: an import\n"
       "       was cut short (the planner, import, restore, set or edit finish it)\n"
       "  127  the planner's programs cannot be found or started\n"
       "  130  interrupted with Ctrl-C\n"
       "\n"
       "See kovex(1) for the modules, the files and an example session.\n"
       "\n"
    << kBugReports;
  return f.str();
}

}  // namespace

// Works in a fixed order: parse, choose and create the data folder, then run the chosen action or
// find the planner. Each failure returns at once with its own status and no Start. The planner is
// not started here; its path and folder go back to the caller.
Result RunCli(const std::vector<std::string>& args, Context& ctx, std::span<const CommandMaker> commands) {
  CLI::App app("KOVEX personal financial planner, version " KOVEX_VERSION, "kovex");
  app.formatter(std::make_shared<HelpFormatter>());
  for (CommandOption& o : CommandLevelOptions(&ctx.data_option)) {
    if (o.name == kHelpOption) {
      app.set_help_flag(o.name, o.help);
    } else if (o.name == kVersionOption) {
      app.set_version_flag(o.name, "kovex " KOVEX_VERSION "\n" KOVEX_COPYRIGHT "\n" KOVEX_LICENCE, o.help);
    } else {
      AddOption(app, o);
    }
  }
  // Given as a function, the footer is made when the help is printed, by which time --data has
  // been read; a ready-made text would name the folder chosen without it.
  app.footer([&ctx] { return Footer(ctx); });
  // Options of the command stay valid after a subcommand's name.
  app.fallthrough();
  // None starts the planner, one runs its action, and a second is refused.
  app.require_subcommand(0, 1);
  // The commands stay here until the function returns; their actions own the storage the parser
  // fills.
  std::vector<Command> subcommands;
  for (CommandMaker make : commands) subcommands.push_back(make());
  for (Command& c : subcommands) AddCommand(app, ctx, c);

  // CLI11 takes its arguments from the back of the vector, so {"pdf", "-o", "f"} goes in as {"f",
  // "-o", "pdf"}.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::Success& e) {  // --help, --version
    // CLI11 ends the parse for help and version by throwing. Returning here, ahead of the data
    // folder, means that asking for help creates nothing.
    return {app.exit(e, ctx.out, ctx.err), std::nullopt};
  } catch (const CLI::ParseError& e) {
    // The usage of the subcommand the error is in, when one was named.
    const CLI::App* where = &app;
    std::string name = "kovex";
    for (const CLI::App* sub : app.get_subcommands()) {
      where = sub;
      name = "kovex " + sub->get_name();
    }
    // CLI11's message, the usage and a pointer to the help make up the whole report; the status is
    // the command's own, not CLI11's error code.
    ctx.err << name << ": " << e.what() << "\n"
            << HelpFormatter().make_usage(where, name) << "Run " << name << " --help for more information.\n";
    return {kExitUsage, std::nullopt};
  }

  // The choice has to wait for the parse, which fills data_option.
  ctx.data = ChooseDataFolder(ctx.env, ctx.data_option, ctx.cwd).path;
  // An empty text means success; otherwise it says what went wrong.
  if (std::string why = MakeDataFolder(ctx.data); !why.empty()) {
    ctx.err << "kovex: cannot create the data folder " << why << "\n";
    return {kExitCannotCreate, std::nullopt};
  }
  // Set only when a subcommand was named; its callback put it there.
  if (ctx.action) {
    int status = ctx.action(ctx);
    // What went to standard output is checked here for every subcommand; one
    // that failed already has said why.
    if (Status out = FlushStandardOutput(ctx.out); !out.ok() && status == kExitOk) {
      ctx.err << "kovex: " << out.error() << "\n";
      // Only a run that had succeeded so far takes this status; an action's own failure is kept.
      status = out.exit_status();
    }
    return {status, std::nullopt};
  }

  fs::path planner = FindPlanner(ctx.self_dir, KOVEX_PROGRAMS_SUBDIR);
  if (planner.empty()) {
    ctx.err << "kovex: cannot find the planner's programs (KOVEX) in " << (ctx.self_dir / KOVEX_PROGRAMS_SUBDIR).lexically_normal().string()
            << " or " << ctx.self_dir.string() << "\n";
    return {kExitCannotStart, std::nullopt};
  }
  // Status 0 here only says that the planner can be started.
  return {0, Start{planner, ctx.data}};
}

}  // namespace kovex::cli
