// The history database of a data folder, history.db: every snapshot of the
// folder's data files, with the date and time it was taken, why, the
// modules whose files had changed since the snapshot before, and the plan's
// key figures at that moment. Plain SQLite tables (schema version 1, in
// PRAGMA user_version):
//
//   snapshot(number INTEGER PRIMARY KEY AUTOINCREMENT, taken TEXT,
//            reason TEXT, modules TEXT, net_worth REAL, yearly_income REAL,
//            yearly_expenses REAL, retirement_lump_sum REAL,
//            retirement_savings REAL, additional_life_insurance REAL,
//            education_lump_sum REAL)
//   file(snapshot INTEGER, name TEXT, bytes BLOB, PRIMARY KEY(snapshot, name))
//
// A key figure whose module has no file is NULL. Numbers are never used
// twice, also after the oldest snapshots are pruned. Every change is one
// SQLite transaction, so a kill leaves the database as it was before or
// after it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/key_figures.h"

struct sqlite3;

namespace kovex::history {

inline constexpr const char* kHistoryFile = "history.db";
inline constexpr int kSchemaVersion = 1;

struct Snapshot {
  int64_t number = 0;
  std::string taken;    // "2026-12-21 06:07:18"
  std::string reason;   // "session", "delete", "import", "restore", "set", "edit"
  std::string modules;  // the modules whose files changed, "2 3 6"; empty for none
  KeyFigures figures;
};

class HistoryDb {
 public:
  // Opens the database of the data folder `folder`. A missing database is
  // created (mode 0600) when `create` is true, else nullptr is returned with
  // an empty *error. A link is never followed. A file that is no history
  // database, or one of a later schema, is refused with the reason.
  static std::unique_ptr<HistoryDb> Open(const std::filesystem::path& folder, bool create, std::string* error);
  ~HistoryDb();
  HistoryDb(const HistoryDb&) = delete;
  HistoryDb& operator=(const HistoryDb&) = delete;

  // The latest snapshot's number, or nullopt when there is none (and no
  // error).
  std::optional<int64_t> Latest(std::string* error);
  // Adds a snapshot; returns its number, or nullopt with the reason.
  std::optional<int64_t> Add(const Snapshot& s, const FolderFiles& files, std::string* error);
  // Every snapshot, oldest first (nullopt on failure).
  std::optional<std::vector<Snapshot>> List(std::string* error);
  // The files of snapshot `number`; nullopt with an empty *error when there
  // is no such snapshot.
  std::optional<FolderFiles> Files(int64_t number, std::string* error);
  // Keeps the newest `keep` snapshots; returns how many were removed.
  std::optional<int64_t> Prune(int64_t keep, std::string* error);

 private:
  explicit HistoryDb(sqlite3* db) : db_(db) {}
  bool Exec(const char* sql, std::string* error);
  std::string Error() const;
  sqlite3* db_;
};

}  // namespace kovex::history
