/*
 * Checks HistoryDb on real SQLite files in temporary folders. The first test adds, reads, prunes
 * and lists through the class, lets the handle go, and then opens the same file with plain SQLite
 * calls, so the table layout and the file mode are checked apart from the class's own reading. The
 * second puts something else in the place of history.db and expects Open to refuse it, give the
 * reason and leave the bytes alone.
 */
#include "history/history_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "testing/testing.h"

namespace kovex::history {
namespace {

using testing::TempDir;

// The number stays 0 here, as Add hands out the real one. Called without a net worth, the figure
// stays absent and must reach the table as NULL, not as 0.
Snapshot Snap(const std::string& reason, std::optional<float> net_worth = std::nullopt) {
  Snapshot s;
  s.taken = "2026-01-02 03:04:05";
  s.reason = reason;
  s.modules = "2 3";
  s.figures.net_worth = net_worth;
  return s;
}

TEST(HistoryDb, KeepsSnapshotsInPlainTablesAndNumbersThemOnce) {
  TempDir dir;
  std::string error;
  {
    // The inner block destroys this handle before the file is examined from outside.
    auto db = HistoryDb::Open(dir.path(), true, &error);
    ASSERT_TRUE(db) << error;
    EXPECT_FALSE(db->Latest(&error));
    // The bytes 0 and 255 show that contents come back as raw bytes; handling them as text could
    // stop at the zero.
    FolderFiles files{{"KVX6.DAT", {1, 2, 0, 255}}, {"GEN1.DAT", Record(64, ' ')}};
    EXPECT_EQ(db->Add(Snap("session", 72500.5f), files, &error), 1);
    EXPECT_EQ(db->Add(Snap("set"), {{"KVX6.DAT", {9}}}, &error), 2);
    EXPECT_EQ(db->Add(Snap("edit"), {{"KVX6.DAT", {8}}}, &error), 3);
    EXPECT_EQ(db->Files(1, &error), files);
    EXPECT_FALSE(db->Files(7, &error));
    // The empty error is what tells "no snapshot 7" from a failed read, since both return nullopt.
    EXPECT_EQ(error, "");
    // Pruned to the newest two; a later snapshot still takes a new number.
    EXPECT_EQ(db->Prune(2, &error), 1);
    EXPECT_FALSE(db->Files(1, &error));
    EXPECT_EQ(db->Add(Snap("restore"), {{"KVX6.DAT", {7}}}, &error), 4);
    auto list = db->List(&error);
    ASSERT_TRUE(list);
    // Pruning left 2 and 3, and the later Add put 4 after them, so the list starts at number 2.
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].number, 2);
    EXPECT_EQ((*list)[0].reason, "set");
    EXPECT_FALSE((*list)[0].figures.net_worth);
  }
  struct stat st;
  ASSERT_EQ(::stat((dir / kHistoryFile).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Any SQLite reader sees the figures as columns and the files as blobs.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2((dir / kHistoryFile).c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* q = nullptr;
  // Snapshot 4 holds one file, so the join yields a single row. hex() turns its blob {7} into the
  // text "07", and the subquery brings the schema version along in the same row.
  ASSERT_EQ(sqlite3_prepare_v2(raw,
                               "SELECT s.net_worth, hex(f.bytes), (SELECT user_version FROM pragma_user_version) "
                               "FROM snapshot s JOIN file f ON f.snapshot = s.number WHERE s.number = 4",
                               -1, &q, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_type(q, 0), SQLITE_NULL);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(q, 1)), "07");
  EXPECT_EQ(sqlite3_column_int(q, 2), kSchemaVersion);
  sqlite3_finalize(q);
  sqlite3_close(raw);
}

TEST(HistoryDb, RefusesWhatIsNoHistoryOfItsOwn) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"damaged", [](const TempDir& d) { d.Put(kHistoryFile, Record(4096, 'x')); }, "not a database"},
      {"another program's",
       [](const TempDir& d) {
         sqlite3* db;
         sqlite3_open((d / kHistoryFile).c_str(), &db);
         // A table with user_version still at SQLite's default of 0 marks a valid database that is
         // not a history.
         sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       "not a history database"},
      {"a later schema",
       [](const TempDir& d) {
         sqlite3* db;
         sqlite3_open((d / kHistoryFile).c_str(), &db);
         // Version 9 is above kSchemaVersion, 1, so the version must be the reason given.
         sqlite3_exec(db, "CREATE TABLE t(x); PRAGMA user_version = 9", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       },
       "later version"},
      {"a link",
       [](const TempDir& d) { std::filesystem::create_symlink(d / "elsewhere.db", d / kHistoryFile); },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    c.make(dir);
    const Record before = dir.Bytes(kHistoryFile);
    std::string error;
    EXPECT_FALSE(HistoryDb::Open(dir.path(), true, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(dir.Bytes(kHistoryFile), before) << c.what;
  }
  TempDir none;
  std::string error;
  // With create false a missing database is no failure: the result is null, the error empty, and
  // no file appears.
  EXPECT_FALSE(HistoryDb::Open(none.path(), false, &error));
  EXPECT_EQ(error, "");
  EXPECT_FALSE(none.Exists(kHistoryFile));
}

}  // namespace
}  // namespace kovex::history
