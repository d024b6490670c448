// End-to-end runs of `kovex set`, `kovex edit` and `kovex import
// --recompute` on folders the real programs wrote: the figures that follow
// from a changed one come out as a session that had typed it gives them.
#include <gtest/gtest.h>

#include <map>

#include "common/session_lock.h"
#include "history/history_db.h"
#include "testing/e2e.h"
#include "testing/shell.h"
#include "testing/walks.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// The regular total analysis with another yearly investment income B(3).
std::vector<std::string> WalkWithInvestmentIncome(const char* income) {
  std::vector<std::string> walk = e2e::RegularWalk();
  auto it = std::find(walk.begin(), walk.end(), std::string("12000"));
  if (it != walk.end()) *it = income;
  return walk;
}

struct Folder {
  Folder() { s.UseReal({"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"}); }
  // The kovex command on the folder, from a work folder.
  ShellOutput Kovex(const std::string& args, const std::string& env = "") {
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && TMPDIR=" + ShellQuote(work.path().string()) +
                           " " + env + " " +
                           ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                           ShellQuote(s.data().string()) + " " + args + " </dev/null");
  }
  // Every data file (the control record, the printer's and the history's
  // files left out).
  std::map<std::string, Record> DataFiles() const {
    std::map<std::string, Record> files;
    for (const std::string& name : s.Files())
      if (name.ends_with(".DAT")) files[name] = s.Bytes(name);
    return files;
  }
  void Typed(const std::vector<std::string>& walk) {
    e2e::Result r = s.Run("KOVEX", walk);
    ASSERT_EQ(r.status, 0) << r.errors;
  }
  e2e::Session s;
  TempDir work;
};

TEST(SetAndEdit, ASetFigureGivesTheFiguresOfASessionThatTypedIt) {
  Folder typed, set;
  typed.Typed(WalkWithInvestmentIncome("15000"));
  set.Typed(e2e::RegularWalk());
  ASSERT_NE(set.DataFiles(), typed.DataFiles());
  ShellOutput r = set.Kovex("set 'B(3)=15000'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The module file, its copy in GEN3.DAT, the total income and the actual
  // rate of return, exactly as the typed session saved them.
  EXPECT_EQ(set.DataFiles(), typed.DataFiles());
  EXPECT_TRUE(Contains(r.out, "KVXA2.DAT B(3) yearly investment income: 12000 -> 15000\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "GEN2.DAT total yearly income: 113000 -> 116000\n")) << r.out;
  // The figures before it are one snapshot back.
  std::string error;
  auto db = history::HistoryDb::Open(set.s.data(), false, &error);
  ASSERT_TRUE(db) << error;
  auto all = db->List(&error);
  ASSERT_TRUE(all && !all->empty());
  EXPECT_EQ(all->back().reason, "set");
  EXPECT_EQ(all->back().figures.yearly_income, 113000.0f);
}

TEST(SetAndEdit, AnImportedChangeIsNamedAndWorkedOutOnRequest) {
  Folder typed, imported;
  typed.Typed(WalkWithInvestmentIncome("15000"));
  imported.Typed(e2e::RegularWalk());
  // The household's own export is in agreement with itself: nothing named.
  ShellOutput self = imported.Kovex("export -o plan.json && " +
                                    ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                                    ShellQuote(imported.s.data().string()) + " import plan.json");
  EXPECT_EQ(self.status, 0) << self.err;
  EXPECT_FALSE(Contains(self.err, "from the module files")) << self.err;
  // The module 2 figure changed in the document, the totals left as they were.
  ShellOutput edited = imported.Kovex(
      "export -o plan.json && python3 -c \"import json; d = json.load(open('plan.json')); "
      "d['KVXA2.DAT']['yearly investment income']['value'] = 15000; json.dump(d, open('plan.json', 'w'))\"");
  ASSERT_EQ(edited.status, 0) << edited.err;
  ShellOutput plain = imported.Kovex("import plan.json");
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_TRUE(Contains(plain.err, "GEN2.DAT total yearly income: 113000 in the document, 116000 from the module files"))
      << plain.err;
  EXPECT_NE(imported.DataFiles(), typed.DataFiles()) << "the bytes as the document holds them";
  ShellOutput recomputed = imported.Kovex("import --recompute plan.json");
  EXPECT_EQ(recomputed.status, 0) << recomputed.err;
  EXPECT_EQ(imported.DataFiles(), typed.DataFiles());
}

TEST(SetAndEdit, BadAssignmentsWriteNothing) {
  Folder f;
  f.Typed(e2e::RegularWalk());
  const auto before = f.DataFiles();
  struct Case {
    const char* args;
    int status;
    const char* says;
  } cases[] = {
      {"set 'X(1)=5'", 64, "no field has the code X(1)"},
      {"set 'G(2)=5'", 64, "G(2) names 4 fields"},
      {"set 'G(2)#5=5'", 64, "names 4 fields, not 5"},
      {"set 'B(1)=lots'", 64, "not a number"},
      {"set 'B(1)'", 64, "not CODE=VALUE"},
      {"set 'KVXA2.DAT:no such field=1'", 64, "no field"},
      {"set 'B(1)=1e39'", 65, "not a finite 32-bit real"},
      {"set 'G(1)#1=A NAME FAR TOO LONG'", 65, "text too long"},
      {"set 'B(2)=1' 'B(1)=1e39'", 65, "nothing was written"},
  };
  for (const Case& c : cases) {
    ShellOutput r = f.Kovex(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_TRUE(Contains(r.err, c.says)) << c.args << ": " << r.err;
  }
  {
    SessionLock lock = SessionLock::Acquire(f.s.data().string(), SessionLock::PassOn::kNo);
    EXPECT_EQ(f.Kovex("set 'B(1)=1'").status, 75);
    EXPECT_EQ(f.Kovex("edit", "EDITOR=true").status, 75);
  }
  EXPECT_EQ(f.DataFiles(), before);
  // A student's field by its number, and a figure written twice set twice.
  ShellOutput r = f.Kovex("set 'G(2)#1=9' 'D(6)=31000'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.out, "KVX5.DAT G(2) student 1 current age: 8 -> 9\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "D(6) market value of stocks and securities, written again: 30000 -> 31000")) << r.out;
}

TEST(SetAndEdit, TheEditorPlayedByAScript) {
  Folder f;
  f.Typed(e2e::RegularWalk());
  const auto before = f.DataFiles();
  // First a value that is no number; reopened with the problem on top, the
  // script mends it the second time (or, told so, leaves it as it is).
  f.work.Put("editor.sh", [] {
    std::string s =
        "#!/bin/sh\n"
        "echo run >> \"$(dirname \"$0\")/runs\"\n"
        "if head -1 \"$1\" | grep -q '^// '; then\n"
        "  [ -n \"$GIVE_UP\" ] && exit 0\n"
        "  sed -i 's/\"value\": \"twelve thousand\"/\"value\": 15000/' \"$1\"\n"
        "else\n"
        "  python3 - \"$1\" <<'PY'\n"
        "import sys\n"
        "t = open(sys.argv[1]).read()\n"
        "i = t.index('\"yearly investment income\"')\n"
        "j = t.index('\"value\": 12000.0', i)\n"
        "open(sys.argv[1], 'w').write(t[:j] + '\"value\": \"twelve thousand\"' + t[j + len('\"value\": 12000.0'):])\n"
        "PY\n"
        "fi\n";
    return Record(s.begin(), s.end());
  }());
  const std::string editor = ShellQuote("sh " + (f.work / "editor.sh").string());
  ShellOutput gave_up = f.Kovex("edit", "GIVE_UP=1 VISUAL=" + editor);
  EXPECT_EQ(gave_up.status, 65) << gave_up.err;
  EXPECT_EQ(f.DataFiles(), before);
  EXPECT_EQ(f.work.Text("runs"), "run\nrun\n");

  ShellOutput mended = f.Kovex("edit", "EDITOR=vi VISUAL=" + editor);
  EXPECT_EQ(mended.status, 0) << mended.err;
  EXPECT_TRUE(Contains(mended.out, "KVXA2.DAT B(3) yearly investment income: 12000 -> 15000\n")) << mended.out;
  EXPECT_TRUE(Contains(mended.out, "GEN2.DAT total yearly income: 113000 -> 116000\n")) << mended.out;

  const auto after = f.DataFiles();
  ShellOutput unchanged = f.Kovex("edit", "EDITOR=true");
  EXPECT_EQ(unchanged.status, 0) << unchanged.err;
  EXPECT_EQ(f.DataFiles(), after);
  EXPECT_EQ(f.Kovex("edit", "EDITOR=false").status, 65);
  // The temporary file is gone.
  EXPECT_EQ(Sh("ls " + ShellQuote(f.work.path().string())), "editor.sh\nruns\n");
}

TEST(SetAndEdit, AKillAtAnyMomentLeavesTheFilesAndTheHistoryWhole) {
  Folder f;
  f.Typed(e2e::RegularWalk());
  // Two states the import goes back and forth between, each taking a
  // snapshot first; killed after a few milliseconds each time.
  ASSERT_EQ(f.Kovex("export -o a.json").status, 0);
  ASSERT_EQ(f.Kovex("set 'B(3)=15000' 'D(1)=1' >/dev/null && " + ShellQuote((e2e::BinDir() / "kovex").string()) +
                    " --data " + ShellQuote(f.s.data().string()) + " export -o b.json")
                .status,
            0);
  const auto b = f.DataFiles();
  ASSERT_EQ(f.Kovex("import a.json").status, 0);
  const auto a = f.DataFiles();
  const std::string kovex = ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " + ShellQuote(f.s.data().string());
  for (int i = 0; i < 40; ++i) {
    const std::string delay = "0.00" + std::to_string(1 + i % 9);
    Shell("cd " + ShellQuote(f.work.path().string()) + " && timeout --foreground -s KILL " + delay + " " + kovex + " import " +
          (i % 2 ? "a" : "b") + ".json >/dev/null 2>&1");
    for (const auto& [name, bytes] : f.DataFiles()) {
      const bool whole = (a.count(name) && a.at(name) == bytes) || (b.count(name) && b.at(name) == bytes);
      ASSERT_TRUE(whole) << name << " after kill " << i;
    }
    ASSERT_EQ(Sh("sqlite3 " + ShellQuote((f.s.data() / "history.db").string()) + " 'PRAGMA integrity_check' 2>&1"), "ok\n")
        << "after kill " << i;
  }
  // And the history still takes snapshots and reads back.
  ShellOutput h = f.Kovex("history --csv");
  EXPECT_EQ(h.status, 0) << h.err;
}

}  // namespace
}  // namespace kovex
