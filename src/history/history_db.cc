// The history database on SQLite.
#include "history/history_db.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kovex::history {

namespace {

// AUTOINCREMENT keeps the number of a deleted snapshot from being given again. The figures may be
// NULL, which stands for a figure the plan did not have. The version is set last, in the same
// transaction as the tables.
constexpr const char* kSchema =
    "CREATE TABLE snapshot(\n"
    "  number INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "  taken TEXT NOT NULL,\n"
    "  reason TEXT NOT NULL,\n"
    "  modules TEXT NOT NULL,\n"
    "  net_worth REAL,\n"
    "  yearly_income REAL,\n"
    "  yearly_expenses REAL,\n"
    "  retirement_lump_sum REAL,\n"
    "  retirement_savings REAL,\n"
    "  additional_life_insurance REAL,\n"
    "  education_lump_sum REAL);\n"
    "CREATE TABLE file(\n"
    "  snapshot INTEGER NOT NULL REFERENCES snapshot(number),\n"
    "  name TEXT NOT NULL,\n"
    "  bytes BLOB NOT NULL,\n"
    "  PRIMARY KEY(snapshot, name));\n"
    "PRAGMA user_version = 1;\n";

// The key figures' columns, in the order of KeyFiguresOf's members.
constexpr const char* kFigureColumns =
    "net_worth, yearly_income, yearly_expenses, retirement_lump_sum, retirement_savings, "
    "additional_life_insurance, education_lump_sum";

// Gives null past the last member, which is what ends the loops in Add and List. A new figure has
// to be added here and in kFigureColumns at the same place, along with a column in the schema and
// a question mark in Add.
std::optional<float>* FigureMembers(KeyFigures& k, size_t i) {
  std::optional<float>* members[] = {&k.net_worth,           &k.yearly_income,      &k.yearly_expenses,
                                     &k.retirement_lump_sum, &k.retirement_savings, &k.additional_life_insurance,
                                     &k.education_lump_sum};
  return i < std::size(members) ? members[i] : nullptr;
}

// One prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  // A failed prepare leaves the statement null, and finalizing null does nothing, so the
  // destructor needs no test.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* get() { return stmt_; }
  int Step() { return sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// Ends a transaction with a rollback unless it was committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at once, so a database in use by another command is noticed
  // here and not halfway through the writes.
  explicit Transaction(sqlite3* db) : db_(db) { begun_ = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK; }
  ~Transaction() {
    if (begun_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  bool begun() const { return begun_; }
  bool Commit() {
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // Cleared only after a successful commit; when the commit fails, the destructor still rolls
    // back.
    begun_ = false;
    return true;
  }

 private:
  sqlite3* db_;
  bool begun_;
};

}  // namespace

// A null result with an empty error means that there is no database and none was to be created.
// Every other null comes with a message.
std::unique_ptr<HistoryDb> HistoryDb::Open(const std::filesystem::path& folder, bool create, std::string* error) {
  error->clear();
  const std::string path = (folder / kHistoryFile).string();
  struct stat st;
  // lstat does not follow a symbolic link, so a link in the file's place is refused as not a
  // regular file.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      *error = path + ": " + std::strerror(errno);
      return nullptr;
    }
    if (!create) return nullptr;
    // The file is created here so that it has mode 0600 from the start; SQLite takes an empty file
    // as an empty database. EEXIST is let through because another command may have created the
    // file since the lstat.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
      *error = "cannot create " + path + ": " + std::strerror(errno);
      return nullptr;
    }
    if (fd >= 0) {
      (void)::fchmod(fd, 0600);
      ::close(fd);
    }
  } else if (!S_ISREG(st.st_mode)) {
    *error = path + ": not a regular file";
    return nullptr;
  }
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE, a file that has vanished in the meantime is an error and is not
  // made anew with other permissions.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    *error = path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // SQLite usually hands out a handle even when opening fails, and it has to be closed after its
    // message is read.
    sqlite3_close(db);
    return nullptr;
  }
  // From here the object owns the handle, so each return below closes it.
  std::unique_ptr<HistoryDb> h(new HistoryDb(db));
  // Another command at work on it is waited for a moment, then reported.
  sqlite3_busy_timeout(db, 2000);
  int version = -1;
  int64_t tables = -1;
  {
    // Both statements live in a block of their own, so they are finalized before the handle can be
    // closed; sqlite3_close refuses while a statement is open.
    Statement v(db, "PRAGMA user_version");
    if (v.ok() && v.Step() == SQLITE_ROW) version = sqlite3_column_int(v.get(), 0);
    Statement t(db, "SELECT count(*) FROM sqlite_master");
    if (t.ok() && t.Step() == SQLITE_ROW) tables = sqlite3_column_int64(t.get(), 0);
  }
  if (version < 0 || tables < 0) {
    *error = path + ": " + h->Error();
    return nullptr;
  }
  // A new file has neither a version nor tables and gets the schema. Version 0 with tables in it
  // belongs to something else and is left untouched.
  if (version == 0 && tables == 0) {
    Transaction tx(db);
    if (!tx.begun() || !h->Exec(kSchema, error) || !tx.Commit()) {
      // Exec sets the message itself; a failed begin or commit does not, so it is fetched from the
      // handle.
      if (error->empty()) *error = h->Error();
      *error = path + ": " + *error;
      return nullptr;
    }
  } else if (version == 0) {
    *error = path + ": not a history database of the planner";
    return nullptr;
  } else if (version > kSchemaVersion) {
    *error = path + ": made by a later version of the planner (schema " + std::to_string(version) + ")";
    return nullptr;
  }
  return h;
}

HistoryDb::~HistoryDb() { sqlite3_close(db_); }

std::string HistoryDb::Error() const { return sqlite3_errmsg(db_); }

bool HistoryDb::Exec(const char* sql, std::string* error) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  *error = message ? message : Error();
  // The message is allocated by SQLite and is released here after it has been copied; freeing null
  // does nothing.
  sqlite3_free(message);
  return false;
}

std::optional<int64_t> HistoryDb::Latest(std::string* error) {
  error->clear();
  Statement s(db_, "SELECT max(number) FROM snapshot");
  if (!s.ok() || s.Step() != SQLITE_ROW) {
    *error = Error();
    return std::nullopt;
  }
  // max() gives one row even for an empty table, with NULL in it. No snapshots is thus nullopt
  // with an empty error.
  if (sqlite3_column_type(s.get(), 0) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int64(s.get(), 0);
}

// Stores the snapshot's row and all its files, or nothing: each early return leaves the
// transaction to roll back. The number in snap is not used; the database assigns one and it is
// returned.
std::optional<int64_t> HistoryDb::Add(const Snapshot& snap, const FolderFiles& files, std::string* error) {
  error->clear();
  Transaction tx(db_);
  if (!tx.begun()) {
    *error = Error();
    return std::nullopt;
  }
  // Ten placeholders: three texts and the seven figures, which start at parameter 4.
  std::string sql = std::string("INSERT INTO snapshot(taken, reason, modules, ") + kFigureColumns +
                    ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
  Statement ins(db_, sql.c_str());
  if (!ins.ok()) {
    *error = Error();
    return std::nullopt;
  }
  sqlite3_bind_text(ins.get(), 1, snap.taken.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(ins.get(), 2, snap.reason.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(ins.get(), 3, snap.modules.c_str(), -1, SQLITE_TRANSIENT);
  // A copy, because FigureMembers hands out pointers that can be written through and snap is
  // const.
  KeyFigures k = snap.figures;
  for (size_t i = 0; std::optional<float>* m = FigureMembers(k, i); ++i) {
    if (*m)
      sqlite3_bind_double(ins.get(), static_cast<int>(i) + 4, **m);
    else
      sqlite3_bind_null(ins.get(), static_cast<int>(i) + 4);
  }
  if (ins.Step() != SQLITE_DONE) {
    *error = Error();
    return std::nullopt;
  }
  // Taken before the files are stored, as their inserts change the last row number too.
  const int64_t number = sqlite3_last_insert_rowid(db_);
  Statement file(db_, "INSERT INTO file(snapshot, name, bytes) VALUES(?, ?, ?)");
  if (!file.ok()) {
    *error = Error();
    return std::nullopt;
  }
  for (const auto& [name, bytes] : files) {
    // A statement that has been stepped takes new values only after a reset; on the first round
    // this changes nothing.
    sqlite3_reset(file.get());
    sqlite3_bind_int64(file.get(), 1, number);
    sqlite3_bind_text(file.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(file.get(), 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    if (file.Step() != SQLITE_DONE) {
      *error = Error();
      return std::nullopt;
    }
  }
  if (!tx.Commit()) {
    *error = Error();
    return std::nullopt;
  }
  return number;
}

std::optional<std::vector<Snapshot>> HistoryDb::List(std::string* error) {
  error->clear();
  std::string sql =
      std::string("SELECT number, taken, reason, modules, ") + kFigureColumns + " FROM snapshot ORDER BY number";
  Statement s(db_, sql.c_str());
  if (!s.ok()) {
    *error = Error();
    return std::nullopt;
  }
  std::vector<Snapshot> all;
  int rc;
  // The last code is kept, since the loop ends both after the final row and on an error, and only
  // SQLITE_DONE means the list is complete.
  while ((rc = s.Step()) == SQLITE_ROW) {
    Snapshot snap;
    snap.number = sqlite3_column_int64(s.get(), 0);
    auto text = [&](int col) {
      const unsigned char* t = sqlite3_column_text(s.get(), col);
      return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
    };
    snap.taken = text(1);
    snap.reason = text(2);
    snap.modules = text(3);
    for (size_t i = 0; std::optional<float>* m = FigureMembers(snap.figures, i); ++i) {
      const int col = static_cast<int>(i) + 4;
      // A NULL read as a number would be 0, so the column's type is tested first and the member is
      // left empty.
      if (sqlite3_column_type(s.get(), col) != SQLITE_NULL)
        *m = static_cast<float>(sqlite3_column_double(s.get(), col));
    }
    all.push_back(std::move(snap));
  }
  if (rc != SQLITE_DONE) {
    *error = Error();
    return std::nullopt;
  }
  return all;
}

std::optional<FolderFiles> HistoryDb::Files(int64_t number, std::string* error) {
  error->clear();
  // Asked separately so that an unknown number (nullopt, no error) differs from a snapshot that
  // holds no files (an empty map).
  Statement exists(db_, "SELECT 1 FROM snapshot WHERE number = ?");
  if (!exists.ok()) {
    *error = Error();
    return std::nullopt;
  }
  sqlite3_bind_int64(exists.get(), 1, number);
  int rc = exists.Step();
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    *error = Error();
    return std::nullopt;
  }
  Statement s(db_, "SELECT name, bytes FROM file WHERE snapshot = ? ORDER BY name");
  if (!s.ok()) {
    *error = Error();
    return std::nullopt;
  }
  sqlite3_bind_int64(s.get(), 1, number);
  FolderFiles files;
  while ((rc = s.Step()) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(s.get(), 0);
    // The pointers are SQLite's own and last only until the next step, so the name and bytes are
    // copied into the map right away.
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(s.get(), 1));
    const int size = sqlite3_column_bytes(s.get(), 1);
    if (!name) continue;
    files[reinterpret_cast<const char*>(name)] = Record(bytes, bytes + size);
  }
  if (rc != SQLITE_DONE) {
    *error = Error();
    return std::nullopt;
  }
  return files;
}

std::optional<int64_t> HistoryDb::Prune(int64_t keep, std::string* error) {
  error->clear();
  Transaction tx(db_);
  if (!tx.begun()) {
    *error = Error();
    return std::nullopt;
  }
  // Sorted from the newest, skips the first keep numbers and takes the rest; LIMIT -1 means no
  // limit. With snapshots 1 to 5 and keep 2, it skips 5 and 4 and picks 3, 2 and 1. A keep of 0
  // picks them all.
  const char* kOld = "(SELECT number FROM snapshot ORDER BY number DESC LIMIT -1 OFFSET ?)";
  std::string files = std::string("DELETE FROM file WHERE snapshot IN ") + kOld;
  std::string snaps = std::string("DELETE FROM snapshot WHERE number IN ") + kOld;
  int64_t removed = 0;
  // The files go first because both statements choose by the snapshot table. With the old
  // snapshots already gone, the same query would find none and their files would stay behind.
  for (const std::string* sql : {&files, &snaps}) {
    Statement s(db_, sql->c_str());
    if (!s.ok()) {
      *error = Error();
      return std::nullopt;
    }
    sqlite3_bind_int64(s.get(), 1, keep);
    if (s.Step() != SQLITE_DONE) {
      *error = Error();
      return std::nullopt;
    }
    // Overwritten on the second round, so the count returned is that of snapshots and not of
    // files.
    removed = sqlite3_changes(db_);
  }
  if (!tx.Commit()) {
    *error = Error();
    return std::nullopt;
  }
  return removed;
}

}  // namespace kovex::history
