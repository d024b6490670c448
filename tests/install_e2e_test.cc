// The planner installed as a user installs it: `cmake --install` into a
// temporary prefix (and with DESTDIR), the installed kovex command run from
// an unrelated folder, the .deb that CPack builds, and the manual page.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "testing/e2e.h"
#include "testing/testing.h"
#include "testing/shell.h"
#include "testing/walks.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


namespace fs = std::filesystem;

// The six program files expected under libexec/kovex, spelled exactly as installed. The lower-case
// kovex command is not in the list because it goes to bin/ and is checked on its own.
const char* const kPrograms[] = {"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"};

// The build tree is taken to be the parent of the folder the built programs are in. Both `cmake
// --install` and the CPack configuration are read from there, so the tests need a tree that is
// configured and built.
fs::path BuildDir() { return e2e::BinDir().parent_path(); }

// Reads in binary mode, so line ends come back untouched. A file that cannot be opened gives an
// empty string, the same as an empty file.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The installed command run in a clean environment (HOME, PATH and `env`
// only) from folder `from`, with `input` on standard input.
struct Ran {
  int status;
  // Standard output is captured by Shell itself, while standard error goes through a file in the
  // scratch folder, so the two can be checked apart.
  std::string out, err;
};
// The two paths are quoted here, but `args` and `env` are pasted in as they are. That lets a
// caller pass several words or assignments, and it means the caller must quote any value that
// needs it.
Ran Kovex(const fs::path& kovex, const fs::path& from, const std::string& args, const std::string& input,
          const std::string& env, const fs::path& scratch) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the shell opens it for reading.
  std::ofstream(scratch / "in") << input;
  // `env -i` drops the tester's own HOME, XDG_DATA_HOME and KOVEX_DATA; otherwise those settings
  // could choose the data folder instead of `env`.
  ShellResult r = Shell("cd " + ShellQuote(from.string()) + " && env -i PATH=/usr/bin:/bin " + env + " " +
                        ShellQuote(kovex.string()) + " " + args + " <" + ShellQuote((scratch / "in").string()) +
                        " 2>" + ShellQuote((scratch / "err").string()));
  return {r.status, r.out, Read(scratch / "err")};
}

// Each answer gets its own line end, so an empty string in the list is sent as a bare Return.
std::string Joined(const std::vector<std::string>& answers) {
  std::string s;
  for (const std::string& a : answers) s += a + "\n";
  return s;
}

TEST(Installed, RunsFromAnyFolderAndKeepsItsDataInTheDataFolder) {
  TempDir t;
  const fs::path prefix = t.path() / "prefix";
  ASSERT_EQ(Shell(ShellQuote(KOVEX_CMAKE) + " --install " + ShellQuote(BuildDir().string()) + " --prefix " +
                  ShellQuote(prefix.string()) + " >/dev/null")
                .status,
            0);
  for (const char* p : kPrograms) EXPECT_TRUE(fs::exists(prefix / "libexec/kovex" / p)) << p;
  for (const char* f : {"bin/kovex", "share/man/man1/kovex.1.gz", "share/doc/kovex/README.md",
                        "share/doc/kovex/copyright", "share/doc/kovex/changelog.gz",
                        "share/bash-completion/completions/kovex"})
    EXPECT_TRUE(fs::exists(prefix / f)) << f;
  EXPECT_FALSE(fs::exists(prefix / "bin/KOVEX")) << "the programs stay out of bin/";
  // The returns table is found in the package's data folder.
  ShellResult study = Shell(ShellQuote((prefix / "bin/kovex").string()) + " --data " +
                            ShellQuote((t.path() / "study").string()) +
                            " simulate --withdrawal-rate 4 --years 30 --stocks 50 --bonds 50");
  EXPECT_EQ(study.status, 0);
  EXPECT_TRUE(Contains(study.out, "highest rate that lasts is 3.67%")) << study.out;

  const fs::path kovex = prefix / "bin/kovex";
  const fs::path home = t.path() / "home", elsewhere = t.path() / "elsewhere";
  // Only the starting folder is made. The home folder is left missing, so the command has to
  // create the whole path down to its data folder.
  fs::create_directories(elsewhere);
  const std::string env = "HOME=" + ShellQuote(home.string());
  // Where the data is expected when neither an option nor a variable names another folder.
  const fs::path data = home / ".local/share/kovex";

  // A whole total analysis piped in: every file lands in the data folder.
  Ran walk = Kovex(kovex, elsewhere, "", Joined(e2e::RegularWalk()), env, t.path());
  EXPECT_EQ(walk.status, 0) << walk.err;
  EXPECT_EQ(walk.err, "");
  EXPECT_TRUE(Contains(walk.out, "KOVEX - PERSONAL FINANCIAL PLANNER has Ended")) << walk.out.substr(0, 2000);
  for (const char* f : {"OPNS.CTR", "KVXA2.DAT", "KVXB2.DAT", "KVXA3.DAT", "KVXB3.DAT", "KVXC3.DAT", "KVX5.DAT",
                        "KVX6.DAT", "GEN1.DAT", "GEN2.DAT", "GEN3.DAT", "PRINTER.TXT"})
    EXPECT_TRUE(fs::exists(data / f)) << f;
  // This holds only because the scratch files "in" and "err" are written to the parent folder, not
  // to the starting folder.
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "nothing is written where the command was started";
  struct stat st {};
  ASSERT_EQ(::stat(data.c_str(), &st), 0);
  // The mask leaves only the permission bits of st_mode. The comparison is exact, so a data folder
  // that its group or others could read fails.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // Into the subjects menu and back out: OPNS.CTR shows where the data went.
  const std::string in_and_out = "1\n\n4\n";
  // One way of choosing the data folder: `args` and `env` go to the command, and `data` is where
  // OPNS.CTR must then appear.
  struct Case {
    std::string args, env;
    fs::path data;
  };
  // The space in the name checks that the path stays one word all the way through the command.
  const fs::path abs = t.path() / "abs data";
  // A relative --data counts from the starting folder, but a relative XDG_DATA_HOME falls back to
  // the folder under HOME. An absolute XDG_DATA_HOME gets "kovex" added to it, while KOVEX_DATA is
  // used as it stands.
  const Case cases[] = {
      {"--data rel", env, elsewhere / "rel"},
      {"--data " + ShellQuote(abs.string()), env, abs},
      {"", env + " XDG_DATA_HOME=xdg", data},
      {"", env + " XDG_DATA_HOME=" + ShellQuote((t.path() / "xdg").string()), t.path() / "xdg/kovex"},
      {"", env + " KOVEX_DATA=" + ShellQuote((t.path() / "k").string()), t.path() / "k"},
      // The programs are the installed ones, whatever KOVEX_PROGRAMS says.
      {"", env + " KOVEX_PROGRAMS=/nowhere", data},
  };
  for (const Case& c : cases) {
    // The walk above left an OPNS.CTR here. Without the removal, the rows that expect the default
    // folder would pass on that old file.
    fs::remove(data / "OPNS.CTR");
    Ran r = Kovex(kovex, elsewhere, c.args, in_and_out, c.env, t.path());
    EXPECT_EQ(r.status, 0) << c.args << c.env << r.err;
    EXPECT_TRUE(fs::exists(c.data / "OPNS.CTR")) << c.args << c.env;
    EXPECT_FALSE(fs::exists(elsewhere / "xdg")) << "a relative XDG_DATA_HOME is ignored";
  }
  // Looks at the first entry the iterator gives, so the folder must not be empty by now; the first
  // row of the table put "rel" there.
  EXPECT_EQ(fs::directory_iterator(elsewhere)->path().filename(), "rel");

  Ran help = Kovex(kovex, elsewhere, "--help", "", env, t.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(Contains(help.out, "Usage: kovex")) << help.out;
  EXPECT_TRUE(Contains(help.out, "Data folder in use: " + data.string())) << help.out;
  Ran version = Kovex(kovex, elsewhere, "--version", "", env, t.path());
  EXPECT_EQ(version.status, 0);
  // Only the first line is compared. If the text had no line end, find would return npos and
  // substr would take all of it.
  EXPECT_EQ(version.out.substr(0, version.out.find('\n')), "kovex 3.0");
  Ran bad = Kovex(kovex, elsewhere, "--colour", "", env, t.path());
  EXPECT_EQ(bad.status, 64);
  // A wrong option puts the usage text on standard error and leaves standard output empty, whereas
  // --help prints it on standard output with status 0.
  EXPECT_EQ(bad.out, "");
  EXPECT_TRUE(Contains(bad.err, "Usage: kovex")) << bad.err;
}

// DESTDIR is put in front of the prefix, so /opt/kovex lands in stage/opt/kovex and the real /opt
// is not touched.
TEST(Installed, DestDirStagesTheWholeTree) {
  TempDir t;
  const fs::path stage = t.path() / "stage";
  ASSERT_EQ(Shell("DESTDIR=" + ShellQuote(stage.string()) + " " + ShellQuote(KOVEX_CMAKE) + " --install " +
                  ShellQuote(BuildDir().string()) + " --prefix /opt/kovex >/dev/null")
                .status,
            0);
  EXPECT_TRUE(fs::exists(stage / "opt/kovex/libexec/kovex/KOVEX"));
  EXPECT_TRUE(fs::exists(stage / "opt/kovex/share/man/man1/kovex.1.gz"));
  // The staged tree runs where it stands: the command finds its programs
  // beside it.
  const fs::path kovex = stage / "opt/kovex/bin/kovex";
  // The relative data folder "d" is resolved against the temporary folder, so the run leaves
  // nothing behind once that is removed.
  Ran r = Kovex(kovex, t.path(), "--data d", "4\n", "HOME=" + ShellQuote(t.path().string()), t.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "KOVEX - PERSONAL FINANCIAL PLANNER has Ended"));
}

TEST(Package, DebHoldsTheProgramsTheCommandAndTheManPage) {
  TempDir t;
  ShellResult made = Shell(ShellQuote(KOVEX_CPACK) + " -G DEB --config " +
                           ShellQuote((BuildDir() / "CPackConfig.cmake").string()) + " -B " +
                           ShellQuote(t.path().string()) + " 2>&1");
  ASSERT_EQ(made.status, 0) << made.out;
  // dpkg ends its answer with a newline, which has to go before the architecture can be part of a
  // file name.
  const std::string deb = t.path().string() + "/kovex_3.0_" + Sh("dpkg --print-architecture | tr -d '\\n'") + ".deb";
  ASSERT_TRUE(fs::exists(deb)) << made.out;

  const std::string listing = Sh("dpkg-deb -c " + ShellQuote(deb));
  // The leading space and the line end make this match a whole path: without the line end, KOVEX
  // would also be found in the entry for KOVEXM.
  for (const char* p : kPrograms) EXPECT_TRUE(Contains(listing, std::string(" ./usr/libexec/kovex/") + p + "\n")) << p;
  for (const char* f : {" ./usr/bin/kovex\n", " ./usr/share/man/man1/kovex.1.gz\n", " ./usr/share/doc/kovex/README.md\n",
                        " ./usr/share/doc/kovex/copyright\n", " ./usr/share/doc/kovex/changelog.gz\n",
                        " ./usr/share/bash-completion/completions/kovex\n", " ./usr/share/lintian/overrides/kovex\n"})
    EXPECT_TRUE(Contains(listing, f)) << f << listing;

  // The field comes back with its line end, which is why the exact comparisons below end in a
  // newline.
  auto field = [&](const std::string& name) { return Sh("dpkg-deb -f " + ShellQuote(deb) + " " + name); };
  EXPECT_EQ(field("Maintainer"), "KOVEX planner maintainers <kovex-maintainers@example.org>\n");
  EXPECT_EQ(field("Package"), "kovex\n");
  EXPECT_EQ(field("Version"), "3.0\n");
  EXPECT_TRUE(Contains(field("Description"), "personal financial planner"));
  const std::string depends = field("Depends");
  EXPECT_TRUE(Contains(depends, "libc6")) << depends;
  // The line-editing library is a dependency only where a program loads it
  // as a shared library (the six programs have it inside them when its
  // static archives are installed; the kovex command loads it).
  bool loads_libedit = false;
  // Asks the built programs themselves what they load, so the expected dependency follows the
  // machine the build was made on.
  for (const char* p : {"KOVEX", "kovex"})
    loads_libedit |= Contains(Sh("ldd " + ShellQuote((e2e::BinDir() / p).string())), "libedit.so");
  // Compared both ways: a missing dependency fails, and so does one that no checked program needs.
  EXPECT_EQ(Contains(depends, "libedit2"), loads_libedit) << depends;

  // lintian passes it: no error, no warning (the overrides it holds say why
  // the programs are linked whole).
  ShellResult lint = Shell("lintian " + ShellQuote(deb) + " 2>&1");
  std::string complaints;
  std::istringstream lines(lint.out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) complaints += line + "\n";
  EXPECT_EQ(complaints, "") << lint.out;
  EXPECT_EQ(lint.status, 0) << lint.out;

  // The copyright file is the licence, in the machine-readable form.
  const std::string copyright = Sh("dpkg-deb --fsys-tarfile " + ShellQuote(deb) +
                                   " | tar -xO ./usr/share/doc/kovex/copyright");
  EXPECT_TRUE(Contains(copyright, "\nCopyright: 2026 KOVEX planner maintainers\nLicense: Expat\n Permission is hereby"))
      << copyright;
  // In this file format a continuation line starts with a space and " ." stands for an empty line,
  // hence the odd-looking text searched for.
  EXPECT_TRUE(Contains(copyright, "\n .\n THE SOFTWARE IS PROVIDED \"AS IS\"")) << copyright;
}

TEST(ManPage, RendersWithoutWarnings) {
  const std::string page = ShellQuote(KOVEX_SOURCE_DIR "/doc/kovex.1");
  // -ww turns on all of groff's warnings and -z suppresses the formatted page, so whatever is
  // captured is a complaint.
  ShellResult groff = Shell("groff -ww -z -man " + page + " 2>&1");
  EXPECT_EQ(groff.status, 0);
  EXPECT_EQ(groff.out, "") << "groff warns";
  // The order of the redirections matters: standard error is first joined to the captured output,
  // and only then is the page itself thrown away.
  ShellResult man = Shell("MANWIDTH=80 MAN_KEEP_FORMATTING= LC_ALL=C.UTF-8 man -l " + page + " 2>&1 >/dev/null");
  EXPECT_EQ(man.status, 0);
  EXPECT_EQ(man.out, "") << "man warns";
  // col -b removes the overstriking used for bold text, so the headings can be found as plain
  // words.
  const std::string text = Sh("MANWIDTH=80 LC_ALL=C.UTF-8 man -l " + page + " 2>/dev/null | col -b");
  for (const char* section : {"NAME", "SYNOPSIS", "MODULES", "COMMANDS", "DATA FOLDER", "ENVIRONMENT",
                              "EXIT STATUS", "FILES", "EXAMPLES"})
    EXPECT_TRUE(Contains(text, std::string("\n") + section + "\n")) << section;
}

}  // namespace
}  // namespace kovex
