// End-to-end runs of the history: snapshots as the kovex command starts the
// planner and as KOVEXM erases the data files, `kovex history` and
// `kovex diff` over them, and a history that cannot be kept.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "common/session_lock.h"
#include "deska/income_statement_files.h"
#include "history/history_db.h"
#include "testing/e2e.h"
#include "testing/shell.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

class History : public ::testing::Test {
 protected:
  // The kovex command on the session's data folder, at a fixed clock.
  ShellOutput Kovex(const std::string& args, const std::string& epoch = "1767225600") {
    return ShellWithErrors("cd " + ShellQuote(work.path().string()) + " && SOURCE_DATE_EPOCH=" + epoch + " " +
                           runner_ + ShellQuote((e2e::BinDir() / "kovex").string()) + " --data " +
                           ShellQuote(s.data().string()) + " " + args + " </dev/null");
  }
  // Starts the planner through the kovex command; it ends at the end of its
  // (empty) input.
  void StartPlanner(const std::string& epoch = "1767225600") {
    ShellOutput r = Kovex("", epoch);
    EXPECT_EQ(r.status, 1) << r.err;
  }
  void PutIncomes(float salary, float spouse) {
    IncomeExpense items;
    items.B(1) = salary;
    items.B(2) = spouse;
    items.C(1) = 7000;
    items.C(2) = 12000;
    s.Put(kIncomeFile.name, EncodeIncomes(items));
    s.Put(kExpenseFile.name, EncodeExpenses(items));
  }
  std::vector<history::Snapshot> Snapshots() {
    std::string error;
    auto db = history::HistoryDb::Open(s.data(), false, &error);
    if (!db) return {};
    return db->List(&error).value_or(std::vector<history::Snapshot>{});
  }

  e2e::Session s;
  TempDir work;
  std::string runner_;  // what the command runs under ("" for the test's own user)
};

TEST_F(History, ASnapshotBeforeEachSessionThatFindsTheFilesChanged) {
  StartPlanner();
  EXPECT_FALSE(s.Exists(history::kHistoryFile)) << "nothing to keep yet";
  PutIncomes(60000, 20000);
  StartPlanner();
  StartPlanner();  // nothing changed: no second snapshot
  PutIncomes(65000, 20000);
  StartPlanner("1798761600");
  std::vector<history::Snapshot> all = Snapshots();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].reason, "session");
  EXPECT_EQ(all[0].taken, "2026-01-01 00:00:00");
  EXPECT_EQ(all[1].taken, "2027-01-01 00:00:00");

  ShellOutput table = Kovex("history");
  ASSERT_EQ(table.status, 0) << table.err;
  // Income 60000 + 20000, expenses 7000 + 12000; net worth and the other
  // modules have no figures.
  EXPECT_EQ(table.out,
            "                          Net   Yearly   Yearly  Retire.    Add'l    Educ.\n"
            "  # Taken               worth   income expenses lump sum life ins lump sum Modules\n"
            "  1 2026-01-01 00:00        -    80000    19000        -        -        - 2\n"
            "  2 2027-01-01 00:00        -    85000    19000        -        -        - 2\n");
  ShellOutput csv = Kovex("history --csv");
  EXPECT_TRUE(Contains(csv.out, "\r\n2,2027-01-01 00:00:00,session,2,,85000,19000,,,,\r\n")) << csv.out;

  ShellOutput diff = Kovex("diff 1");
  EXPECT_EQ(diff.status, 0) << diff.err;
  EXPECT_EQ(diff.out, "KVXA2.DAT B(1) your yearly salary: 60000 -> 65000\n");
  EXPECT_EQ(Kovex("diff 2").out, "");
  EXPECT_EQ(Kovex("diff 2 1").out, "KVXA2.DAT B(1) your yearly salary: 65000 -> 60000\n");
  EXPECT_EQ(Kovex("diff 9").status, 66);
  EXPECT_EQ(Kovex("diff first").status, 64);
}

TEST_F(History, KovexmKeepsWhatItErasesAndKeepPrunesTheOldest) {
  PutIncomes(60000, 20000);
  StartPlanner();
  PutIncomes(61000, 20000);  // typed in the session, never snapshotted yet
  const Record typed = s.Bytes(kIncomeFile.name);
  s.UseReal("KOVEXM");
  s.PutControl(ControlOf({.run_mode = 2, .selected_module = 11, .disk_setup = 5, .mode_flag = 4}));
  e2e::Result r = s.Run("KOVEXM", {"1"});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_FALSE(s.Exists(kIncomeFile.name));
  std::vector<history::Snapshot> all = Snapshots();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].reason, "delete");
  std::string error;
  auto files = history::HistoryDb::Open(s.data(), false, &error)->Files(2, &error);
  ASSERT_TRUE(files);
  EXPECT_EQ(files->at(kIncomeFile.name), typed);

  ShellOutput keep = Kovex("history --keep 1");
  EXPECT_EQ(keep.status, 0) << keep.err;
  EXPECT_EQ(Snapshots().size(), 1u);
  EXPECT_EQ(Kovex("history --keep x").status, 64);
  {
    SessionLock lock = SessionLock::Acquire(s.data().string(), SessionLock::PassOn::kNo);
    EXPECT_EQ(Kovex("history --keep 0").status, 75);
  }
  EXPECT_EQ(Snapshots().size(), 1u);
}

TEST_F(History, DeleteAllDataAndGetItBackByteForByte) {
  PutIncomes(60000, 20000);
  s.Put("KVX6.DAT", Record(108, 0x41));
  StartPlanner();
  s.Put("KVX6.DAT", Record(100, 0x42));  // changed in the session, and shorter
  const std::map<std::string, Record> kept = {{kIncomeFile.name, s.Bytes(kIncomeFile.name)},
                                              {kExpenseFile.name, s.Bytes(kExpenseFile.name)},
                                              {"KVX6.DAT", s.Bytes("KVX6.DAT")}};
  s.UseReal("KOVEXM");
  s.PutControl(ControlOf({.run_mode = 2, .selected_module = 11, .disk_setup = 5, .mode_flag = 4}));
  ASSERT_EQ(s.Run("KOVEXM", {"1"}).status, 0);
  ASSERT_FALSE(s.Exists("KVX6.DAT"));
  s.Put("KVX7.DAT", Record(100, ' '));  // typed after the erasure

  ShellOutput r = Kovex("restore 2");
  ASSERT_EQ(r.status, 0) << r.err;
  for (const auto& [name, bytes] : kept) EXPECT_EQ(s.Bytes(name), bytes) << name;
  EXPECT_FALSE(s.Exists("KVX7.DAT")) << "a file the snapshot does not hold is removed";
  EXPECT_TRUE(Contains(r.out, "KVX7.DAT")) << r.out;
  // The restore kept what it replaced: it can be undone.
  std::vector<history::Snapshot> all = Snapshots();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].reason, "restore");
  ASSERT_EQ(Kovex("restore 3").status, 0);
  EXPECT_TRUE(s.Exists("KVX7.DAT"));
  EXPECT_FALSE(s.Exists("KVX6.DAT"));

  EXPECT_EQ(Kovex("restore 9").status, 66);
  EXPECT_EQ(Kovex("restore two").status, 64);
  ASSERT_EQ(Kovex("export -o plan.json").status, 0);
  {
    SessionLock lock = SessionLock::Acquire(s.data().string(), SessionLock::PassOn::kNo);
    EXPECT_EQ(Kovex("restore 2").status, 75);
    EXPECT_EQ(Kovex("import plan.json").status, 75);
  }
  EXPECT_TRUE(s.Exists("KVX7.DAT")) << "nothing written while the folder is in use";
}

// A history that cannot be kept: damaged, held by another process, or
// read-only for the user running the planner.
enum class Fault { kDamaged, kLocked, kReadOnly };

class HistoryFault : public History, public ::testing::WithParamInterface<Fault> {
 protected:
  // The kovex command as the user the programs run as.
  ShellOutput KovexAsUser(const std::string& args) {
    if (unprivileged_) {
      for (const auto& e : std::filesystem::directory_iterator(s.data())) ::lchown(e.path().c_str(), 65534, 65534);
      for (const auto& e : std::filesystem::directory_iterator(work.path())) ::lchown(e.path().c_str(), 65534, 65534);
    }
    return Kovex(args);
  }
  bool unprivileged_ = false;
};

TEST_P(HistoryFault, NeverStopsThePlannerTheErasureOrACommand) {
  Record history;
  int history_status = 74;   // `kovex history` cannot read it
  sqlite3* holder = nullptr;  // another process's hold on the database
  std::string reason;         // what standard error says of it
  switch (GetParam()) {
    case Fault::kDamaged:
      PutIncomes(60000, 20000);
      history = Record(3000, 'x');
      s.Put(history::kHistoryFile, history);
      reason = "file is not a database";
      break;
    case Fault::kLocked:
      PutIncomes(50000, 20000);
      StartPlanner();  // the one snapshot, of other figures than any below
      PutIncomes(60000, 20000);
      history = s.Bytes(history::kHistoryFile);
      ASSERT_EQ(sqlite3_open((s.data() / history::kHistoryFile).c_str(), &holder), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
      reason = "database is locked";
      break;
    case Fault::kReadOnly:
      s.RunUnprivileged();
      ::chmod(work.path().c_str(), 0777);
      PutIncomes(50000, 20000);
      StartPlanner();
      PutIncomes(60000, 20000);
      ASSERT_EQ(::chmod((s.data() / history::kHistoryFile).c_str(), 0444), 0);
      unprivileged_ = ::geteuid() == 0;
      if (unprivileged_) runner_ = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
      if (KovexAsUser("--version").status != 0) GTEST_SKIP() << "the build cannot be run as nobody";
      history = s.Bytes(history::kHistoryFile);
      history_status = 0;  // read, not written
      reason = "readonly database";
      break;
  }
  ShellOutput r = KovexAsUser("");
  EXPECT_EQ(r.status, 1) << "the planner ran to the end of its input";
  EXPECT_TRUE(Contains(r.err, "kovex: history: ")) << r.err;
  EXPECT_TRUE(Contains(r.err, reason)) << r.err;
  EXPECT_TRUE(Contains(r.out, "MAIN MENU")) << r.out;
  s.UseReal("KOVEXM");
  s.PutControl(ControlOf({.run_mode = 2, .selected_module = 11, .disk_setup = 5, .mode_flag = 4}));
  e2e::Result erased = s.Run("KOVEXM", {"1"});
  EXPECT_TRUE(Contains(erased.errors, "KOVEXM: history: ")) << erased.errors;
  EXPECT_TRUE(Contains(erased.errors, reason)) << erased.errors;
  EXPECT_FALSE(s.Exists(kIncomeFile.name));
  // (Reading the file here would let go of the hold: closing any descriptor
  // of it drops the process's locks.)
  if (!holder) {
    EXPECT_EQ(s.Bytes(history::kHistoryFile), history);
  }
  EXPECT_EQ(KovexAsUser("history").status, history_status);
  // Nor an import, nor a set: a warning, and the files written.
  PutIncomes(60000, 20000);
  ASSERT_EQ(KovexAsUser("export -o plan.json").status, 0);
  PutIncomes(1, 1);
  ShellOutput in = KovexAsUser("import plan.json");
  EXPECT_EQ(in.status, 0) << in.err;
  EXPECT_TRUE(Contains(in.err, "kovex import: history: ")) << in.err;
  EXPECT_TRUE(Contains(in.err, reason)) << in.err;
  IncomeExpense items;
  DecodeIncomes(s.Bytes(kIncomeFile.name), items);
  EXPECT_EQ(items.B(1), 60000.0f);
  ShellOutput set = KovexAsUser("set 'B(1)=61000'");
  EXPECT_EQ(set.status, 0) << set.err;
  EXPECT_TRUE(Contains(set.err, "kovex set: history: ")) << set.err;
  EXPECT_TRUE(Contains(set.err, reason)) << set.err;
  DecodeIncomes(s.Bytes(kIncomeFile.name), items);
  EXPECT_EQ(items.B(1), 61000.0f);
  if (holder) {
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(Snapshots().size(), 1u) << "the history is whole once let go";
  }
  EXPECT_EQ(s.Bytes(history::kHistoryFile), history);
}

INSTANTIATE_TEST_SUITE_P(Faults, HistoryFault, ::testing::Values(Fault::kDamaged, Fault::kLocked, Fault::kReadOnly),
                         [](const ::testing::TestParamInfo<Fault>& f) {
                           switch (f.param) {
                             case Fault::kDamaged: return "Damaged";
                             case Fault::kLocked: return "Locked";
                             case Fault::kReadOnly: return "ReadOnly";
                           }
                           return "";
                         });

}  // namespace
}  // namespace kovex
