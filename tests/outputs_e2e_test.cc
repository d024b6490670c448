// End-to-end runs of the kovex command's outputs: the export, the PDF and
// the projection's chart, each written whole and privately, never through a
// planted link, never into a FIFO; and standard output checked.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "testing/e2e.h"
#include "testing/shell.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;
namespace fs = std::filesystem;

class Outputs : public ::testing::Test {
 protected:
  Outputs() {
    s.Put("KVX6.DAT", Record(108, 0));
    std::string printed;
    for (int i = 1; i <= 70; ++i) printed += "line " + std::to_string(i) + "\n";
    s.Put("PRINTER.TXT", Record(printed.begin(), printed.end()));
  }
  // The kovex command run from the work folder on the session's data folder,
  // after `before` (a shell command such as "ulimit -f 1").
  ShellOutput Kovex(const std::string& args, const std::string& before = "true") {
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && " + before + " && env -u KOVEX_PRINTER timeout 20 " +
                           ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                           ShellQuote(s.data().string()) + " " + args);
  }
  static mode_t ModeOf(const fs::path& p) {
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0 ? st.st_mode : 0;
  }
  // No temporary file is left beside the output.
  void ExpectNoTemporary(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder))
      EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path() << " left behind";
  }
  e2e::Session s;
  TempDir work;
};

// Every output a file can be named for: the arguments before its name.
struct Output {
  const char* args;  // "export --output"
  const char* name;  // the file it is given
};
const Output kOutputs[] = {
    {"export --output", "plan.json"},
    {"export --format csv --output", "plan.csv"},
    {"projection --demo --svg", "chart.svg"},
    {"pdf --output", "printed.pdf"},
};

TEST_F(Outputs, AFileSizeLimitLeavesTheOlderFileWhole) {
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.args);
    work.Put(o.name, {'G', 'O', 'O', 'D'});
    ShellOutput r = Kovex(std::string(o.args) + " " + o.name + " >/dev/null", "ulimit -f 1");
    EXPECT_EQ(r.status, 74) << r.err;
    EXPECT_TRUE(Contains(r.err, "cannot write " + (work / o.name).string() + ": File too large") ||
                Contains(r.err, "cannot write " + std::string(o.name) + ": File too large"))
        << r.err;
    EXPECT_EQ(work.Text(o.name), "GOOD");
    ExpectNoTemporary(work.path());
  }
}

TEST_F(Outputs, NewFilesArePrivateAndAReplacedFileKeepsItsMode) {
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.args);
    fs::remove(work / o.name);
    ShellOutput fresh = Kovex(std::string(o.args) + " " + o.name + " >/dev/null", "umask 022");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(ModeOf(work / o.name), S_IFREG | 0600);
    fs::permissions(work / o.name, fs::perms(0644));
    work.Put(o.name, {'o', 'l', 'd'});
    ShellOutput again = Kovex(std::string(o.args) + " " + o.name + " >/dev/null");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ModeOf(work / o.name), S_IFREG | 0644);
    EXPECT_NE(work.Text(o.name), "old");
  }
}

TEST_F(Outputs, APlantedLinkIsReplacedNeverFollowed) {
  work.Put("victim", {'k', 'e', 'e', 'p'});
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.args);
    fs::remove(work / o.name);
    fs::create_symlink(work / "victim", work / o.name);
    ShellOutput r = Kovex(std::string(o.args) + " " + o.name + " >/dev/null");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(work.Text("victim"), "keep");
    EXPECT_EQ(ModeOf(work / o.name), S_IFREG | 0600);
  }
  // The PDF's default name, beside the printer file in the data folder.
  fs::create_symlink(work / "victim", s.data() / "PRINTER.pdf");
  ShellOutput r = Kovex("pdf");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(work.Text("victim"), "keep");
  EXPECT_EQ(ModeOf(s.data() / "PRINTER.pdf"), S_IFREG | 0600);
}

TEST_F(Outputs, AFifoOrADeviceIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo((work / "pipe").c_str(), 0600), 0);
  fs::create_symlink(work / "pipe", work / "to-pipe");
  for (const Output& o : kOutputs) {
    for (const char* name : {"pipe", "to-pipe", "/dev/tty"}) {
      SCOPED_TRACE(std::string(o.args) + " " + name);
      ShellOutput r = Kovex(std::string(o.args) + " " + name);
      EXPECT_EQ(r.status, 73) << r.err;  // not 124, killed waiting for a reader
      EXPECT_TRUE(Contains(r.err, std::string(name) == "/dev/tty" ? ": it is a device; name a regular file"
                                                                 : ": it is a FIFO; name a regular file"))
          << r.err;
    }
  }
  EXPECT_EQ(ModeOf(work / "pipe"), S_IFIFO | 0600);
}

TEST_F(Outputs, StandardOutputAndTheNullDevice) {
  for (const Output& o : kOutputs) {
    SCOPED_TRACE(o.args);
    ShellOutput null = Kovex(std::string(o.args) + " /dev/null");
    EXPECT_EQ(null.status, 0) << null.err;
    ShellOutput dash = Kovex(std::string(o.args) + " - | wc -c");
    EXPECT_GT(std::stol(dash.out), 0) << dash.err;
  }
  ExpectNoTemporary(work.path());
}

TEST_F(Outputs, AStandardOutputThatCannotBeWrittenIsStatus74WithTheReason) {
  for (const char* args : {"projection --demo", "projection --demo --csv", "export", "export --format csv",
                           "export --output -", "pdf --output /dev/stdout", "--help"}) {
    SCOPED_TRACE(args);
    ShellOutput r = Kovex(std::string(args) + " >/dev/full");
    EXPECT_EQ(r.status, 74);
    EXPECT_TRUE(Contains(r.err, "cannot write standard output: No space left on device")) << r.err;
  }
}

}  // namespace
}  // namespace kovex
