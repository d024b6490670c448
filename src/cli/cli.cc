// Parsing the kovex command line and choosing what to run.
#include "cli/cli.h"

#include <unistd.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

#ifndef KOVEX_VERSION
#error "KOVEX_VERSION must be the project version"
#endif
#ifndef KOVEX_PROGRAMS_SUBDIR
#error "KOVEX_PROGRAMS_SUBDIR must be the programs' folder relative to the command's"
#endif

namespace kovex::cli {

namespace fs = std::filesystem;

fs::path FindPlanner(const fs::path& self_dir, const fs::path& programs_subdir) {
  for (const fs::path& p : {self_dir / programs_subdir / "KOVEX", self_dir / "KOVEX"})
    if (::access(p.c_str(), X_OK) == 0) return p.lexically_normal();
  return {};
}

namespace {

// Tells the parser of subcommand `c`; when it is chosen, its action is
// the one to run.
void AddCommand(CLI::App& app, Context& ctx, Command& c) {
  CLI::App* cmd = app.add_subcommand(c.name, c.description);
  cmd->callback([&ctx, run = c.run] { ctx.action = run; });
  if (!c.footer.empty()) cmd->footer(c.footer);
  for (CommandOption& o : c.options) {
    CLI::Option* opt = o.value  ? cmd->add_option(o.name, *o.value, o.help)
                       : o.flag ? cmd->add_flag(o.name, *o.flag, o.help)
                                : cmd->add_flag(o.name, o.help);
    if (!o.type_name.empty()) opt->type_name(o.type_name);
    if (!o.choices.empty()) opt->check(CLI::IsMember(o.choices));
    if (o.required) opt->required();
  }
}

std::string Footer(const Context& ctx) {
  DataFolder d = ChooseDataFolder(ctx.env, ctx.data_option, ctx.cwd);
  std::ostringstream f;
  f << "Without a subcommand, starts the planner (KOVEX) in the data folder.\n"
       "\n"
       "Data folder in use: "
    << d.path.string() << " (" << (d.source == "default" ? "the default" : "from " + d.source)
    << ")\n"
       "\n"
       "Environment:\n"
       "  KOVEX_DATA      the data folder, unless --data is given\n"
       "  XDG_DATA_HOME   when KOVEX_DATA is not set and this is an absolute path,\n"
       "                  the data folder is $XDG_DATA_HOME/kovex; otherwise it is\n"
       "                  ~/.local/share/kovex (created with mode 0700 when missing)\n"
       "  KOVEX_PRINTER   the file printed pages are appended to; by default\n"
       "                  PRINTER.TXT in the data folder\n"
       "\n"
       "Exit status:\n"
       "  0    the planner or the subcommand ended normally\n"
       "  1    the planner's input ended before the way out\n"
       "  64   an unknown option or argument\n"
       "  65   import: the document has problems; nothing was written;\n"
       "       simulate: the returns table has a problem\n"
       "  66   projection: the retirement figures are missing; import: the\n"
       "       document cannot be read; pdf: the printer file cannot be read\n"
       "       or holds no printed page; simulate: the returns table cannot\n"
       "       be read\n"
       "  70   the planner stopped on an unexpected failure\n"
       "  73   the data folder or a file to write cannot be created\n"
       "  74   export, import: a data file cannot be read or written; pdf: the\n"
       "       PDF cannot be made; simulate: the output cannot be written; the\n"
       "       planner: the control record it needs to go on cannot be written\n"
       "  75   another planner session is using the data folder; nothing was\n"
       "       written\n"
       "  127  the planner's programs cannot be found or started\n"
       "  130  interrupted with Ctrl-C\n"
       "\n"
       "See kovex(1) for the modules, the files and an example session.";
  return f.str();
}

}  // namespace

Result RunCli(const std::vector<std::string>& args, Context& ctx, std::span<const CommandMaker> commands) {
  CLI::App app("KOVEX personal financial planner, version " KOVEX_VERSION, "kovex");
  app.set_version_flag("--version", "kovex " KOVEX_VERSION, "Show the version and exit");
  app.set_help_flag("-h,--help", "Show this help and exit");
  app.footer([&ctx] { return Footer(ctx); });
  app.add_option("--data", ctx.data_option, "Keep the data files in DIR (before or after a subcommand)")
      ->type_name("DIR");
  // Options of the command stay valid after a subcommand's name.
  app.fallthrough();
  app.require_subcommand(0, 1);
  std::vector<Command> subcommands;
  for (CommandMaker make : commands) subcommands.push_back(make());
  for (Command& c : subcommands) AddCommand(app, ctx, c);

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::Success& e) {  // --help, --version
    return {app.exit(e, ctx.out, ctx.err), std::nullopt};
  } catch (const CLI::ParseError& e) {
    ctx.err << "kovex: " << e.what() << "\n"
            << CLI::Formatter().make_usage(&app, "kovex") << "Run kovex --help for more information.\n";
    return {kExitUsage, std::nullopt};
  }

  ctx.data = ChooseDataFolder(ctx.env, ctx.data_option, ctx.cwd).path;
  if (std::string why = MakeDataFolder(ctx.data); !why.empty()) {
    ctx.err << "kovex: cannot create the data folder " << why << "\n";
    return {kExitCannotCreate, std::nullopt};
  }
  if (ctx.action) return {ctx.action(ctx), std::nullopt};

  fs::path planner = FindPlanner(ctx.self_dir, KOVEX_PROGRAMS_SUBDIR);
  if (planner.empty()) {
    ctx.err << "kovex: cannot find the planner's programs (KOVEX) in " << (ctx.self_dir / KOVEX_PROGRAMS_SUBDIR).lexically_normal().string()
            << " or " << ctx.self_dir.string() << "\n";
    return {kExitCannotStart, std::nullopt};
  }
  return {0, Start{planner, ctx.data}};
}

}  // namespace kovex::cli
