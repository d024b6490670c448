/*
 * Checks the choice of the data folder against a table of options and variables, then its creation
 * on the real disk. The choice gets its variables from a map and "/w" as the current folder, so
 * the table's paths do not depend on the machine. The creation test works in a temporary folder
 * and compares permission bits and error texts.
 */
#include "cli/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testing/fake_env.h"
#include "testing/testing.h"

namespace kovex::cli {
namespace {

using namespace ::kovex::testing;


namespace fs = std::filesystem;

TEST(DataFolder, ChosenByOptionThenVariablesThenHome) {
  struct Case {
    std::string option;
    std::map<std::string, std::string> env;
    std::string path, source;
  };
  const std::map<std::string, std::string> all = {{"KOVEX_DATA", "/k"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}};
  const Case cases[] = {
      {"/opt/d", all, "/opt/d", "--data"},
      {"rel/d/", all, "/w/rel/d", "--data"},
      {"../up", all, "/up", "--data"},
      {"", all, "/k", "KOVEX_DATA"},
      {"", {{"KOVEX_DATA", "mine"}, {"HOME", "/h"}}, "/w/mine", "KOVEX_DATA"},
      {"", {{"KOVEX_DATA", ""}, {"XDG_DATA_HOME", "/x/"}, {"HOME", "/h"}}, "/x/kovex", "XDG_DATA_HOME"},
      {"", {{"XDG_DATA_HOME", "x"}, {"HOME", "/h"}}, "/h/.local/share/kovex", "default"},
      {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/kovex", "default"},
      {"", {{"HOME", "/h"}}, "/h/.local/share/kovex", "default"},
  };
  for (const Case& c : cases) {
    DataFolder d = ChooseDataFolder(FakeEnv(c.env), c.option, "/w");
    EXPECT_EQ(d.path, c.path) << "--data '" << c.option << "'";
    EXPECT_EQ(d.source, c.source) << "--data '" << c.option << "'";
  }
  // No HOME: the home folder of the password file.
  EXPECT_TRUE(ChooseDataFolder(FakeEnv({}), "", "/w").path.is_absolute());
}

mode_t Mode(const fs::path& p) {
  // Zeroed first, so a path that cannot be read gives mode 0 and matches no expected mode.
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(DataFolder, MissingFoldersAreCreatedPrivateExistingOnesLeftAlone) {
  TempDir t;
  // The umask belongs to the whole process, so it is fixed for the mode checks and put back after
  // them.
  mode_t old = ::umask(022);
  // None of the four levels from "home" down exists yet, so parents and last folder are all made
  // by the call.
  fs::path d = t.path() / "home/.local/share/kovex";
  EXPECT_EQ(MakeDataFolder(d), "");
  EXPECT_EQ(Mode(d), 0700u);
  EXPECT_EQ(Mode(t.path() / "home/.local"), 0700u);

  fs::create_directory(t.path() / "open");
  fs::permissions(t.path() / "open", fs::perms(0755));
  EXPECT_EQ(MakeDataFolder(t.path() / "open"), "");
  EXPECT_EQ(Mode(t.path() / "open"), 0755u);
  ::umask(old);

  t.Put("file", {'x'});
  EXPECT_EQ(MakeDataFolder(t.path() / "file"), (t.path() / "file").string() + ": not a folder");
  // mkdir of "file" gives EEXIST and is passed over; the next one, below a plain file, fails, so
  // the error names "file/kovex".
  EXPECT_NE(MakeDataFolder(t.path() / "file/kovex").find((t.path() / "file/kovex").string() + ": "),
            std::string::npos);
}

}  // namespace
}  // namespace kovex::cli
