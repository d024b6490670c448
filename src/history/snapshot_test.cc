/*
 * Runs TakeSnapshot on temporary folders and reads the outcome back through HistoryDb, so that
 * what was stored is checked and not just what was returned. The cases cover when a snapshot is
 * taken or skipped, which folder entries go into it, and what happens when the history cannot be
 * opened. ChangedModules is tested directly on small maps, without a folder.
 */
#include "history/snapshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/shared_files.h"
#include "deska/income_statement_files.h"
#include "history/history_db.h"
#include "testing/testing.h"

namespace kovex::history {
namespace {

using testing::TempDir;

// Opens with create false, so that looking does not itself make a database. A failure gives an
// empty list, which is why the size is asserted before entries are used.
std::vector<Snapshot> All(const TempDir& dir) {
  std::string error;
  auto db = HistoryDb::Open(dir.path(), false, &error);
  if (!db) return {};
  return db->List(&error).value_or(std::vector<Snapshot>{});
}

TEST(Snapshot, TakenOnlyWhenADataFileDiffersFromTheLatest) {
  TempDir dir;
  // Nothing to keep: no database is made.
  EXPECT_FALSE(TakeSnapshot(dir.path(), "session").taken);
  EXPECT_FALSE(dir.Exists(kHistoryFile));

  IncomeExpense items;
  items.B(1) = 50000;
  dir.Put(kIncomeFile.name, EncodeIncomes(items));
  // Neither this name nor notes.txt ends in ".DAT", so the snapshot should hold the income file
  // alone.
  dir.Put("OPNS.CTR", Record(27, 1));
  dir.Put("notes.txt", {'x'});
  SnapshotResult first = TakeSnapshot(dir.path(), "session");
  EXPECT_EQ(first.taken, 1);
  EXPECT_TRUE(first.warnings.empty());
  // The control record changes at every hand-over; it is never kept.
  dir.Put("OPNS.CTR", Record(27, 2));
  // The income file is unchanged, so the stored and current maps are equal and no number is used
  // up; the next snapshot is 2.
  EXPECT_FALSE(TakeSnapshot(dir.path(), "session").taken);

  items.B(1) = 52000;
  dir.Put(kIncomeFile.name, EncodeIncomes(items));
  EXPECT_EQ(TakeSnapshot(dir.path(), "set").taken, 2);
  std::vector<Snapshot> all = All(dir);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].reason, "set");
  EXPECT_EQ(all[1].modules, "2");
  EXPECT_EQ(all[1].figures.yearly_income, 52000.0f);
  std::string error;
  // The temporary HistoryDb lasts until the end of this statement; Files returns its map by value,
  // so the result outlives it.
  auto files = HistoryDb::Open(dir.path(), false, &error)->Files(2, &error);
  ASSERT_TRUE(files);
  EXPECT_EQ(files->size(), 1u);
  EXPECT_EQ(files->at(kIncomeFile.name), dir.Bytes(kIncomeFile.name));
}

TEST(Snapshot, ChangedModulesByFileAndByTheAssumptionsInTheSharedFiles) {
  SharedFiles sh;
  SharedFiles rate_changed = sh;
  // This alters an assumption in the first shared record, while the total below alters a field of
  // the second that is no assumption.
  rate_changed.set_inflation_rate(4);
  SharedFiles total_changed = sh;
  total_changed.set_total_yearly_income(1);
  struct Case {
    FolderFiles before, after;
    const char* modules;
  } cases[] = {
      {{}, {{"KVXA2.DAT", {1}}, {"KVX6.DAT", {1}}, {"KVXC3.DAT", {1}}}, "2 3 6"},
      {{{"KVX5.DAT", {1}}}, {}, "5"},
      {{{"KVX7.DAT", {1}}, {"KVX9.DAT", {1}}}, {{"KVX7.DAT", {1}}, {"KVX9.DAT", {2}}}, "9"},
      {{{"GEN1.DAT", sh.gen1}}, {{"GEN1.DAT", rate_changed.gen1}}, "4"},
      // A total another module worked out is no change of module 4.
      {{{"GEN2.DAT", sh.gen2}}, {{"GEN2.DAT", total_changed.gen2}}, ""},
      {{{"DEL.DAT", {1}}}, {}, ""},
  };
  // The first row lists its files as 2, 6, 3 and expects "2 3 6", so order comes from the numbers.
  // KVX7.DAT is equal on both sides and stays out, and deleting DEL.DAT names no module because it
  // lacks the "KVX" start.
  for (const Case& c : cases) EXPECT_EQ(ChangedModules(c.before, c.after), c.modules);
}

TEST(Snapshot, AFolderEntryThatIsNoDataFileIsLeftOut) {
  TempDir dir;
  dir.Put("KVX6.DAT", Record(108, ' '));
  // One byte over the limit, the smallest size that is left out.
  dir.Put("BIG.DAT", Record(kLargestDataFile + 1, ' '));
  std::filesystem::create_symlink("/etc/passwd", dir / "LINK.DAT");
  // The name passes IsSnapshotName, so only the file type keeps the directory out.
  std::filesystem::create_directory(dir / "DIR.DAT");
  SnapshotResult r = TakeSnapshot(dir.path(), "session");
  EXPECT_EQ(r.taken, 1);
  // One warning each for the long file, the link and the directory; none of them stops the
  // snapshot of KVX6.DAT.
  EXPECT_EQ(r.warnings.size(), 3u);
  std::string error;
  auto files = HistoryDb::Open(dir.path(), false, &error)->Files(1, &error);
  ASSERT_TRUE(files);
  EXPECT_EQ(files->size(), 1u);
  EXPECT_TRUE(files->count("KVX6.DAT"));
}

TEST(Snapshot, AHistoryThatCannotBeKeptIsAWarningAndTheFilesStay) {
  TempDir dir;
  dir.Put("KVX6.DAT", Record(108, ' '));
  dir.Put(kHistoryFile, Record(2048, 'x'));
  SnapshotResult r = TakeSnapshot(dir.path(), "session");
  EXPECT_FALSE(r.taken);
  // The reason from Open and "no snapshot was taken" are joined in a single warning.
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("no snapshot was taken"), std::string::npos) << r.warnings[0];
  EXPECT_EQ(dir.Bytes("KVX6.DAT"), Record(108, ' '));
  // The damaged history is left as it was, not replaced by a new one.
  EXPECT_EQ(dir.Bytes(kHistoryFile), Record(2048, 'x'));
}

}  // namespace
}  // namespace kovex::history
