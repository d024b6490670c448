// tools/need-packages, which both README commands run first: it installs
// what is missing, as root or through sudo, and otherwise stops with the
// command that would. Run against stand-ins for dpkg-query, id, sudo and
// apt-get that record how they were called.
#include <gtest/gtest.h>

#include <fstream>

#include "testing/shell.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


namespace fs = std::filesystem;

struct Machine {
  TempDir t;
  fs::path bin = t.path() / "bin";

  // `missing`: the package dpkg-query calls not installed; `uid`: what id -u
  // says; `sudo`: whether sudo is there; `lists`: whether apt-get can
  // install before an update.
  Machine(const std::string& missing, int uid, bool sudo, bool lists = true) {
    fs::create_directories(bin);
    for (const char* tool : {"sh", "mktemp", "cat", "rm", "touch"}) {
      std::string path = Sh(std::string("command -v ") + tool + " | tr -d '\\n'");
      fs::create_symlink(path, bin / tool);
    }
    const std::string log = (t.path() / "calls").string();
    Put("dpkg-query", "if [ \"$3\" = '" + missing + "' ]; then echo 'unknown ok not-installed'; "
                      "else echo 'install ok installed'; fi");
    Put("id", "echo " + std::to_string(uid));
    Put("apt-get", "echo \"apt-get $*\" >>" + log + "\n" +
                       "if [ \"$1\" = update ]; then touch " + (t.path() / "updated").string() + "; exit 0; fi\n" +
                       (lists ? "exit 0" : "[ -f " + (t.path() / "updated").string() + " ]"));
    if (sudo) Put("sudo", "echo sudo >>" + log + "\n\"$@\"");
    if (!lists) fs::remove(t.path() / "updated");
  }
  void Put(const std::string& name, const std::string& body) {
    std::ofstream(bin / name) << "#!" << (bin / "sh").string() << "\n" << body << "\n";
    fs::permissions(bin / name, fs::perms(0755));
  }
  ShellResult Run(const std::string& which) {
    return Shell("env -i PATH=" + ShellQuote(bin.string()) + " " + ShellQuote((bin / "sh").string()) + " " +
                 ShellQuote(KOVEX_SOURCE_DIR "/tools/need-packages") + " " + which + " 2>&1");
  }
  std::string Calls() { return Sh("cat " + ShellQuote((t.path() / "calls").string()) + " 2>/dev/null"); }
};

TEST(NeedPackages, NothingMissingDoesNothing) {
  Machine m("none", 0, true);
  ShellResult r = m.Run("tests");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(m.Calls(), "");
}

TEST(NeedPackages, MissingOnesAreInstalledAsRootOrThroughSudo) {
  Machine root("libedit-dev", 0, true);
  ShellResult r = root.Run("planner");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "kovex: installing the missing packages: libedit-dev\n");
  EXPECT_EQ(root.Calls(), "apt-get install -y -q libedit-dev\n");

  Machine user("libgtest-dev", 1000, true);
  r = user.Run("tests");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "run-tests: installing the missing packages: libgtest-dev\n");
  EXPECT_EQ(user.Calls(), "sudo\napt-get install -y -q libgtest-dev\n");

  // A fresh machine without package lists: update, then install again.
  Machine fresh("tmux", 0, false, false);
  r = fresh.Run("tests");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(fresh.Calls(), "apt-get install -y -q tmux\napt-get update -q\napt-get install -y -q tmux\n");
}

TEST(NeedPackages, WithoutRootOrSudoItStopsWithTheCommandThatWould) {
  Machine m("libcli11-dev", 1000, false);
  ShellResult r = m.Run("planner");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "kovex: missing packages: libcli11-dev\n"
            "kovex: install them as root with: apt-get install -y libcli11-dev\n");
  EXPECT_EQ(m.Calls(), "");

  Machine failing("libcli11-dev", 1000, true, false);
  failing.Put("apt-get", "echo 'E: Could not open lock file'; exit 100");
  r = failing.Run("planner");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("E: Could not open lock file"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("kovex: could not install the packages; install them with: sudo apt-get install -y "
                       "libcli11-dev\n"),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace kovex
