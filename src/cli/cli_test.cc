/*
 * Runs the command line in-process through RunCli, against a temporary home and captured output
 * streams, and checks the status, the texts and the folders that result. CommandRun sets up such a
 * world for one run; most tests build one, call it with arguments and look at its streams. Some
 * tests pass small made-up command tables, while others walk the real table, so a new subcommand
 * is checked for its help, its usage errors and its entry in the manual page without a change
 * here.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "testing/fake_env.h"
#include "testing/testing.h"

namespace kovex::cli {
namespace {

using namespace ::kovex::testing;


namespace fs = std::filesystem;

// The content hardly matters, since RunCli only looks for a file that may be executed and hands
// back its path; the mode is what makes it count.
void PutProgram(const fs::path& p) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << "#!/bin/sh\n";
  fs::permissions(p, fs::perms(0755));
}

// A command run on a made-up home in a temporary folder, from a build
// folder (bin/) that holds KOVEX.
struct CommandRun {
  // Declared first because ctx is built from its path; out and err also come before ctx, which
  // keeps references to them.
  TempDir t;
  std::ostringstream out, err;
  Context ctx{FakeEnv({{"HOME", (t.path() / "home").string()}}), out, err, t.path() / "cwd", t.path() / "bin"};
  Result result;

  CommandRun() { PutProgram(t.path() / "bin/KOVEX"); }
  // Keeps the result and returns a reference to it, so a test can use either. The context is not
  // reset between calls: an action or --data from one run would still be there in the next, so
  // each run takes a fresh CommandRun.
  Result& operator()(const std::vector<std::string>& args, std::span<const CommandMaker> commands = Commands()) {
    return result = RunCli(args, ctx, commands);
  }
  fs::path DefaultData() const { return t.path() / "home/.local/share/kovex"; }
};

TEST(Cli, WithoutSubcommandStartsThePlannerInTheCreatedDataFolder) {
  CommandRun run;
  Result& r = run({});
  EXPECT_EQ(r.status, 0) << run.err.str();
  ASSERT_TRUE(r.start);
  EXPECT_EQ(r.start->program, run.t.path() / "bin/KOVEX");
  EXPECT_EQ(r.start->folder, run.DefaultData());
  // The mode shows that the folder was made for its owner alone.
  struct stat st {};
  ASSERT_EQ(::stat(run.DefaultData().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A start of the planner prints nothing of its own.
  EXPECT_EQ(run.out.str() + run.err.str(), "");
}

TEST(Cli, HelpAndVersionSayTheirPieceAndStartNothing) {
  CommandRun help;
  help({"--help"});
  EXPECT_EQ(help.result.status, 0);
  EXPECT_FALSE(help.result.start);
  const std::string h = help.out.str();
  for (const std::string& want : std::vector<std::string>{
           "Usage: kovex [OPTIONS]", "--data DIR", "--version",
           "Data folder in use: " + help.DefaultData().string() + " (the default)", "KOVEX_DATA", "XDG_DATA_HOME",
           "KOVEX_PRINTER", "Exit status:", "  64   an unknown option or argument", "  130  interrupted"})
    EXPECT_NE(h.find(want), std::string::npos) << want << " missing from:\n" << h;
  EXPECT_FALSE(fs::exists(help.DefaultData())) << "help creates no folder";

  CommandRun data_first;
  // A relative --data is taken from the context's cwd, and the help already shows it, although the
  // folder is chosen before parsing would normally hand over to an action.
  data_first({"--data", "mine", "-h"});
  EXPECT_NE(data_first.out.str().find("Data folder in use: " + (data_first.t.path() / "cwd/mine").string() +
                                      " (from --data)"),
            std::string::npos)
      << data_first.out.str();

  CommandRun version;
  version({"--version"});
  EXPECT_EQ(version.result.status, 0);
  EXPECT_FALSE(version.result.start);
  // rfind with position 0 matches only at the start, so this compares a prefix and leaves the rest
  // of the licence text open.
  EXPECT_EQ(version.out.str().rfind("kovex 3.0\nCopyright (c) 2026 KOVEX planner maintainers\nLicense MIT: see LICENSE", 0),
            0u)
      << version.out.str();
}

// The newline that ends the text adds no empty line; blank lines inside it are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Whatever the table holds: the command's help and every subcommand's fit
// 80 columns and end with where to report bugs, and so does the version.
TEST(Cli, EveryHelpFitsEightyColumnsAndEndsWithWhereToReportBugs) {
  std::vector<std::vector<std::string>> helps = {{"--help"}, {"--version"}};
  // The table is read at run time, so a new subcommand joins this check by itself.
  for (CommandMaker make : Commands()) helps.push_back({make().name, "--help"});
  for (const std::vector<std::string>& args : helps) {
    CommandRun run;
    EXPECT_EQ(run(args).status, 0);
    std::vector<std::string> lines = Lines(run.out.str());
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << args[0] << ": " << line;
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    ASSERT_FALSE(lines.empty());
    // The version ends with the licence, not with the address for bugs.
    if (args[0] != "--version") {
      EXPECT_EQ(lines.back(), "Report bugs to <kovex-maintainers@example.org>.") << args[0];
    }
  }
}

TEST(Cli, LongHelpLinesAreWrappedUnderTheirColumn) {
  CommandRun run;
  // The lengths are picked to fall right at the edges of the wrapping.
  const CommandMaker long_help[] = {[] {
    return Command{.name = "long",
                   .description = std::string(60, 'd') + " tail",
                   .options = {{.name = "--wordy", .help = "word " + std::string(45, 'w') + " next"}},
                   .footer = "  77   " + std::string(70, 'f') + " end",
                   .run = [](Context&) { return 0; }};
  }};
  run({"long", "--help"}, long_help);
  const std::string h = run.out.str();
  // The description starts at column 30 and has 50 columns: "word " and 45 letters fill them
  // exactly, so "next" goes to a line of its own under the same column.
  EXPECT_NE(h.find("  --wordy                     word " + std::string(45, 'w') + "\n" + std::string(30, ' ') + "next\n"),
            std::string::npos)
      << h;
  // The head "  77   " takes 7 columns and the word 70, 77 in all; " end" would make 81, so it
  // moves down and is indented by the head's 7.
  EXPECT_NE(h.find("  77   " + std::string(70, 'f') + "\n       end\n"), std::string::npos) << h;
  CommandRun top;
  top({"--help"}, long_help);
  // Sixty letters are more than the 50 columns left, yet a single word is not split; only "tail"
  // moves to the next line.
  EXPECT_NE(top.out.str().find("  long                        " + std::string(60, 'd') + "\n" + std::string(30, ' ') +
                               "tail\n"),
            std::string::npos)
      << top.out.str();
}

TEST(Cli, UnknownOptionOrArgumentGivesUsageOnStandardErrorAndStatus64) {
  // Covers an unknown option, a stray argument, an option without its text, an error after a valid
  // --data, and a short option.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"extra"}, {"--data"}, {"--data", "a", "--bogus"}, {"-x"}}) {
    CommandRun run;
    Result& r = run(args);
    EXPECT_EQ(r.status, kExitUsage) << args[0];
    EXPECT_FALSE(r.start);
    EXPECT_EQ(run.out.str(), "");
    EXPECT_EQ(run.err.str().rfind("kovex: ", 0), 0u) << run.err.str();
    EXPECT_NE(run.err.str().find("Usage: kovex [OPTIONS]"), std::string::npos) << run.err.str();
    // The parse fails before the data folder is created, so the default one must not appear.
    EXPECT_FALSE(fs::exists(run.DefaultData()));
  }
}

// A subcommand of the tests: records the data folder it was given.
fs::path probed;
// The test actions report through these globals, so a test clears them before a run whose effect
// it wants to see.
std::string probed_output;
Command Probe() {
  return {.name = "probe",
          .description = "Test probe",
          .options = {{.name = "--loud", .help = "Loud"}},
          .run = [](Context& c) {
            probed = c.data;
            // A status other than 0 shows that the action's own value is passed through.
            return 5;
          }};
}
const CommandMaker kProbe[] = {Probe};

// A usage error shows the usage of the subcommand it is in.
TEST(Cli, UsageErrorOfASubcommandShowsItsOwnUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string first_line, usage;
  };
  std::vector<Case> cases = {
      {{"pdf", "--bogus"}, "kovex pdf: The following argument was not expected: --bogus",
       "Usage: kovex pdf [OPTIONS] [PRINTER-FILE]"},
      {{"import"}, "kovex import: FILE is required", "Usage: kovex import [OPTIONS] FILE"},
      {{"export", "--format", "xml"}, "kovex export: --format: xml not in {json,csv}", "Usage: kovex export [OPTIONS]"},
      {{"--bogus"}, "kovex: The following argument was not expected: --bogus", "Usage: kovex [OPTIONS] [SUBCOMMAND]"},
  };
  // Each real subcommand gets an unknown option as well. Only the start of its message is
  // compared, because some may complain of a missing argument first.
  for (CommandMaker make : Commands()) {
    const std::string name = make().name;
    cases.push_back({{name, "--no-such-option"}, "kovex " + name + ": ", "Usage: kovex " + name + " "});
  }
  for (const Case& c : cases) {
    CommandRun run;
    EXPECT_EQ(run(c.args).status, kExitUsage) << c.args[0];
    const std::vector<std::string> lines = Lines(run.err.str());
    // Exactly three lines: the message, the usage and the pointer to the help.
    ASSERT_EQ(lines.size(), 3u) << run.err.str();
    EXPECT_EQ(lines[0].rfind(c.first_line, 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind(c.usage, 0), 0u) << lines[1];
    // When the first argument is an option, no subcommand was named and the error belongs to kovex
    // itself.
    const std::string command = c.args[0][0] == '-' ? "kovex" : "kovex " + c.args[0];
    EXPECT_EQ(lines[2], "Run " + command + " --help for more information.");
    EXPECT_EQ(run.out.str(), "");
  }
}

TEST(Cli, EveryOutputOptionAlsoTakesMinusO) {
  struct Case {
    std::string name;
    std::vector<std::string> names;
  };
  // An option, a pair, a long name alone and a plain argument; only "--output" gains a name.
  for (const Case& c : std::vector<Case>{{"--output", {"-o", "--output"}},
                                         {"-h,--help", {"-h", "--help"}},
                                         {"--svg", {"--svg"}},
                                         {"FILE", {"FILE"}}})
    EXPECT_EQ(OptionNames({.name = c.name, .help = ""}), c.names) << c.name;

  const CommandMaker writer[] = {[] {
    return Command{.name = "write",
                   .description = "Writes",
                   .options = {{.name = "--output", .help = "Where", .value = &probed_output}},
                   .run = [](Context&) { return 0; }};
  }};
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"write", "-o", "f.txt"}, {"write", "--output", "f.txt"}}) {
    CommandRun run;
    // Cleared each time, so the second spelling cannot pass on the text left by the first.
    probed_output.clear();
    EXPECT_EQ(run(args, writer).status, 0) << args[1] << run.err.str();
    EXPECT_EQ(probed_output, "f.txt") << args[1];
  }
}

TEST(Cli, DataOptionBeforeOrAfterASubcommand) {
  // The second form has --data after the subcommand's name, which works because the parser falls
  // through to the command's own options.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--data", "d", "probe"}, {"probe", "--data", "d", "--loud"}}) {
    CommandRun run;
    probed.clear();
    Result& r = run(args, kProbe);
    EXPECT_EQ(r.status, 5) << args[0] << run.err.str();
    EXPECT_FALSE(r.start);
    EXPECT_EQ(probed, run.t.path() / "cwd/d");
    EXPECT_TRUE(fs::is_directory(run.t.path() / "cwd/d"));
  }
  CommandRun bad;
  probed.clear();
  EXPECT_EQ(bad({"probe", "--quiet"}, kProbe).status, kExitUsage);
  // Still empty, so the action did not run after the usage error.
  EXPECT_TRUE(probed.empty());
}

TEST(Cli, DataFolderThatCannotBeMadeGivesStatus73) {
  CommandRun run;
  // A regular file where a parent folder is needed makes creating the data folder fail.
  run.t.Put("file", {'x'});
  Result& r = run({"--data", (run.t.path() / "file/kovex").string()});
  EXPECT_EQ(r.status, kExitCannotCreate);
  EXPECT_FALSE(r.start);
  EXPECT_NE(run.err.str().find("kovex: cannot create the data folder "), std::string::npos) << run.err.str();
}

// Goes through three states of one tree: no program, one beside the command, then one in the
// programs' folder too. The last must win although the other is still there.
TEST(Cli, PlannerFoundInTheInstalledProgramsFolderElseBesideTheCommand) {
  TempDir t;
  EXPECT_EQ(FindPlanner(t.path() / "bin", "../libexec/kovex"), fs::path());
  PutProgram(t.path() / "bin/KOVEX");
  EXPECT_EQ(FindPlanner(t.path() / "bin", "../libexec/kovex"), t.path() / "bin/KOVEX");
  PutProgram(t.path() / "libexec/kovex/KOVEX");
  EXPECT_EQ(FindPlanner(t.path() / "bin", "../libexec/kovex"), t.path() / "libexec/kovex/KOVEX");

  CommandRun missing;
  // CommandRun puts a KOVEX in place by itself, so it has to be taken away for this case.
  fs::remove(missing.t.path() / "bin/KOVEX");
  EXPECT_EQ(missing({}).status, kExitCannotStart);
  EXPECT_NE(missing.err.str().find("cannot find the planner's programs"), std::string::npos);
}

// The roff source of the section `name` of the manual page.
std::string ManSection(const std::string& name) {
  std::ifstream in(KOVEX_SOURCE_DIR "/doc/kovex.1");
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t from = page.find("\n.SH " + name + "\n");
  if (from == std::string::npos) return {};
  // Searching from one past the heading keeps it from finding itself. For the last section the
  // search gives npos, and substr then stops at the end of the page.
  return page.substr(from, page.find("\n.SH ", from + 1) - from);
}

TEST(Cli, HelpAndManPageListTheSameExitStatusesInOrder) {
  CommandRun help;
  help({"--help"});
  const std::string h = help.out.str();
  std::vector<int> in_help, in_page;
  // Each pass goes to the next line indented by two blanks and keeps it only if a digit follows at
  // once, as in "  64   an unknown"; continuation lines are indented further and fall out. stoi
  // stops at the first character that is not a digit.
  for (size_t at = h.find("\nExit status:\n"); (at = h.find("\n  ", at + 1)) != std::string::npos;)
    if (std::isdigit(static_cast<unsigned char>(h[at + 3]))) in_help.push_back(std::stoi(h.substr(at + 3)));
  const std::string page = ManSection("EXIT STATUS");
  // In the page each status is the bold tag after a .TP; the number starts four characters on,
  // past the newline and ".B ".
  for (size_t at = 0; (at = page.find("\n.TP", at + 1)) != std::string::npos;) {
    size_t b = page.find("\n.B ", at);
    if (b != std::string::npos) in_page.push_back(std::stoi(page.substr(b + 4)));
  }
  // Guards against two empty lists passing as equal.
  EXPECT_FALSE(in_help.empty());
  EXPECT_EQ(in_page, in_help);
  EXPECT_TRUE(std::is_sorted(in_help.begin(), in_help.end()));
}

TEST(Cli, EverySubcommandHasItsEntryInTheManPage) {
  const std::string section = ManSection("COMMANDS");
  // Stops here when the page or the section cannot be found, rather than reporting every
  // subcommand as absent.
  ASSERT_FALSE(section.empty());
  for (CommandMaker make : Commands()) {
    const Command c = make();
    EXPECT_NE(section.find("kovex " + c.name), std::string::npos) << c.name << " is not in kovex(1)";
  }
}

}  // namespace
}  // namespace kovex::cli
