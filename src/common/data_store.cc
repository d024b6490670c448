// Whole-record reads and safe whole-record writes of the data files.
#include "common/data_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <span>

#include "common/console.h"
#include "common/control_record.h"
#include "common/replace_file.h"

namespace kovex {

namespace {

std::string Reason(int err) { return std::strerror(err); }

bool IsDataFileName(std::string_view n) {
  if (n == kControlFile.name || n == kImportJournal) return true;
  if (n.size() <= 4 || !n.ends_with(".DAT")) return false;
  for (char c : n.substr(0, n.size() - 4))
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool IsLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

bool DataStore::IsTemporaryName(std::string_view n) {
  if (n.size() < 6 || n[0] != '.' || !n.ends_with(".tmp")) return false;
  n = n.substr(1, n.size() - 5);
  if (IsDataFileName(n)) return true;
  if (n.size() < 8 || n[n.size() - 7] != '.') return false;
  for (char c : n.substr(n.size() - 6))
    if (!IsLetterOrDigit(c)) return false;
  return IsDataFileName(n.substr(0, n.size() - 7));
}

ReadResult DataStore::ReadFile(std::string_view name, size_t length) { return ReadUpTo(name, length); }

ReadResult DataStore::ReadWholeFile(std::string_view name) { return ReadUpTo(name, std::nullopt); }

ReadResult DataStore::ReadUpTo(std::string_view name, std::optional<size_t> wanted) {
  ReadResult r;
  size_t length = wanted.value_or(0);
  r.record.assign(length, 0);
  auto failed = [&](int err, std::string reason) {
    r.status = err == ENOENT ? ReadStatus::kNotFound : ReadStatus::kOtherError;
    r.record.assign(length, 0);
    if (r.status == ReadStatus::kNotFound) return r;
    r.error = "Could not read " + std::string(name) + ": " + reason;
    if (unreadable_.emplace(std::string(name), r.error).second && on_read_error_) on_read_error_(r.error);
    return r;
  };
  // Non-blocking, so that a FIFO put in place of a data file never hangs the
  // program; it is then refused as not a regular file. A link is never
  // followed: one planted in place of a data file could show another file's
  // bytes as figures (the data folder itself may be a link).
  int fd = disk_.Open(PathOf(name).string(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    int err = errno;
    struct stat st;
    if (err == ELOOP && disk_.Lstat(PathOf(name).string(), &st) == 0 && S_ISLNK(st.st_mode))
      return failed(err, "it is a link, which is not followed");
    return failed(err, Reason(err));
  }
  struct stat st;
  if (disk_.Fstat(fd, &st) != 0) {
    int err = errno;
    disk_.Close(fd);
    return failed(err, Reason(err));
  }
  if (!S_ISREG(st.st_mode)) {
    disk_.Close(fd);
    return failed(EINVAL, S_ISDIR(st.st_mode) ? Reason(EISDIR) : "not a regular file");
  }
  if (!wanted) {
    length = static_cast<size_t>(st.st_size);
    r.record.assign(length, 0);
  }
  size_t done = 0;
  while (done < length) {
    ssize_t n = disk_.Read(fd, r.record.data() + done, length - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      disk_.Close(fd);
      return failed(err, Reason(err));
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  disk_.Close(fd);
  if (!wanted) r.record.resize(done);  // a file that shrank while it was read
  return r;
}

Status DataStore::SyncFolder() {
  if (int err = kovex::SyncFolder(disk_, dir_.string(), folder_fd_)) return Status::Error(Reason(err));
  return Status::Ok();
}

bool DataStore::HoldsAlready(const std::string& path, const Record& rec, struct stat* st, bool* regular) const {
  *regular = false;
  int fd = disk_.Open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0 || disk_.Fstat(fd, st) != 0) {
    // Missing, a link (never followed), or not open to this user: only its
    // mode and owner matter then.
    const int err = errno;
    if (fd >= 0) disk_.Close(fd);
    if (err != ENOENT) *regular = disk_.Lstat(path, st) == 0 && S_ISREG(st->st_mode);
    return false;
  }
  *regular = S_ISREG(st->st_mode);
  bool same = false;
  if (*regular && st->st_size == static_cast<off_t>(rec.size())) {
    // One byte more than the record is asked for, so a file that grew since
    // its size was taken is not taken as the same; a regular file gives less
    // than asked only at its end.
    Record present(rec.size() + 1);
    size_t done = 0;
    ssize_t n = 0;
    while (done < present.size()) {
      const size_t asked = present.size() - done;
      n = disk_.Read(fd, present.data() + done, asked);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
      if (static_cast<size_t>(n) < asked) break;
    }
    same = n >= 0 && done == rec.size() && std::equal(rec.begin(), rec.end(), present.begin());
  }
  disk_.Close(fd);
  return same;
}

Status DataStore::Write(std::string_view name, const Record& rec) {
  if (auto it = unreadable_.find(name); it != unreadable_.end())
    return Status::Error("Not saved over " + std::string(name) + ", which could not be read (" +
                         it->second.substr(it->second.rfind(": ") + 2) + ")");
  const std::string target = PathOf(name).string();
  auto error = [&](const char* what, int err) {
    return Status::Error(std::string("Could not ") + what + " " + std::string(name) + ": " + Reason(err));
  };

  // A replaced file keeps its mode and owner; a new one is the user's alone.
  // A file that already holds exactly these bytes is left as it is.
  struct stat old;
  bool replacing = false;
  if (HoldsAlready(target, rec, &old, &replacing)) return Status::Ok();

  if (std::optional<ReplaceFailure> f = ReplaceFile(disk_, dir_.string(), name, rec, replacing ? &old : nullptr,
                                                    folder_fd_)) {
    const bool in_place = f->step == ReplaceFailure::Step::kRename || f->step == ReplaceFailure::Step::kSyncFolder;
    return error(in_place ? "save" : "write", f->error);
  }
  return Status::Ok();
}

Status DataStore::Remove(std::string_view name) {
  if (disk_.Unlink(PathOf(name).string()) != 0 && errno != ENOENT)
    return Status::Error("Could not delete " + std::string(name) + ": " + Reason(errno));
  if (Status synced = SyncFolder(); !synced.ok())
    return Status::Error("Could not delete " + std::string(name) + ": " + synced.error());
  return Status::Ok();
}

Status DataStore::DeleteAllEndingIn(std::string_view suffix) {
  std::vector<std::string> names;
  if (disk_.List(dir_.string(), &names) != 0) return Status::Error("Could not list the data folder: " + Reason(errno));
  Status deleted = Status::Ok();  // the first failure
  for (const std::string& name : names) {
    if (!std::string_view(name).ends_with(suffix)) continue;
    struct stat st;
    if (disk_.Lstat(PathOf(name).string(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    if (disk_.Unlink(PathOf(name).string()) != 0 && errno != ENOENT && deleted.ok())
      deleted = Status::Error("Could not delete " + name + ": " + Reason(errno));
  }
  Status synced = SyncFolder();
  if (!deleted.ok()) return deleted;
  if (!synced.ok()) return Status::Error("Could not delete the data files: " + synced.error());
  return Status::Ok();
}

namespace {

constexpr std::string_view kJournalHeader = "kovex import journal 1";
constexpr std::string_view kJournalEnd = "end";

// A journal line: "NAME .NAME.XXXXXX.tmp" (the new bytes), or "NAME -"
// (the file is removed).
constexpr std::string_view kRemoved = "-";

struct Renaming {
  std::string name;  // the data file
  std::string temp;  // its temporary file's name, in the same folder; kRemoved
};

// The renames a journal's text names, or nullopt when it is not a whole
// journal of this store's own names.
std::optional<std::vector<Renaming>> ParseJournal(std::string_view text) {
  std::vector<Renaming> renames;
  bool header = false, end = false;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    if (nl == std::string_view::npos || end) return std::nullopt;
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl + 1);
    if (!header) {
      if (line != kJournalHeader) return std::nullopt;
      header = true;
    } else if (line == kJournalEnd) {
      end = true;
    } else {
      const size_t blank = line.find(' ');
      if (blank == std::string_view::npos) return std::nullopt;
      Renaming r{std::string(line.substr(0, blank)), std::string(line.substr(blank + 1))};
      if (!IsDataFileName(r.name) || r.name == kImportJournal ||
          (r.temp != kRemoved && (!DataStore::IsTemporaryName(r.temp) || !r.temp.starts_with("." + r.name + "."))))
        return std::nullopt;
      renames.push_back(std::move(r));
    }
  }
  if (!end) return std::nullopt;
  return renames;
}

std::span<const unsigned char> BytesOf(std::string_view text) {
  return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

}  // namespace

Status DataStore::RemoveJournal() {
  if (disk_.Unlink(PathOf(kImportJournal).string()) != 0 && errno != ENOENT)
    return Status::Error("Could not delete " + std::string(kImportJournal) + ": " + Reason(errno));
  return SyncFolder();
}

Status DataStore::WriteAllOrNothing(const std::vector<FileChange>& changes) {
  struct Entry {
    const FileChange& change;
    std::optional<Record> former;  // nullopt: there was no file
    std::string temp = {};         // path of its temporary file; empty: nothing to write
    bool remove = false;           // the file is to be removed
    bool changed = false;          // renamed into place, or removed
  };
  // Everything that could stop the change is found before the first write.
  std::vector<Entry> entries;
  for (const FileChange& c : changes) {
    ReadResult r = ReadWholeFile(c.name);
    if (r.status == ReadStatus::kOtherError) return Status::Error(r.error + "; nothing was written");
    if (auto it = unreadable_.find(c.name); it != unreadable_.end())
      return Status::Error(it->second + "; nothing was written");
    entries.push_back({c, r.status == ReadStatus::kOkay ? std::optional(std::move(r.record)) : std::nullopt});
  }
  auto discard_temporaries = [&] {
    for (Entry& e : entries)
      if (!e.temp.empty() && !e.changed) disk_.Unlink(e.temp);
  };

  // The new bytes, each in its temporary file, synced.
  for (Entry& e : entries) {
    const std::string& name = e.change.name;
    if (!e.change.bytes) {
      e.remove = e.former.has_value();
      continue;
    }
    struct stat old;
    bool replacing = false;
    if (HoldsAlready(PathOf(name).string(), *e.change.bytes, &old, &replacing)) continue;
    std::string temp;
    if (auto f = WriteTemporary(disk_, dir_.string(), name, *e.change.bytes, replacing ? &old : nullptr, &temp)) {
      discard_temporaries();
      return Status::Error("Could not write " + name + ": " + Reason(f->error) + "; nothing was written");
    }
    e.temp = temp;
  }
  // The journal, so that a kill from here on is finished by the next start.
  std::string journal(kJournalHeader);
  journal += '\n';
  for (const Entry& e : entries) {
    if (!e.temp.empty()) journal += e.change.name + " " + std::filesystem::path(e.temp).filename().string() + "\n";
    if (e.remove) journal += e.change.name + " " + std::string(kRemoved) + "\n";
  }
  journal += kJournalEnd;
  journal += '\n';
  if (auto f = ReplaceFile(disk_, dir_.string(), kImportJournal, BytesOf(journal), nullptr, folder_fd_)) {
    if (f->step == ReplaceFailure::Step::kSyncFolder) (void)RemoveJournal();
    discard_temporaries();
    return Status::Error("Could not write " + std::string(kImportJournal) + ": " + Reason(f->error) +
                         "; nothing was written");
  }
  std::string failure;
  for (Entry& e : entries) {
    const std::string path = PathOf(e.change.name).string();
    if (!e.temp.empty() && disk_.Rename(e.temp, path) != 0) {
      failure = "Could not save " + e.change.name + ": " + Reason(errno);
      break;
    }
    if (e.remove && disk_.Unlink(path) != 0 && errno != ENOENT) {
      failure = "Could not delete " + e.change.name + ": " + Reason(errno);
      break;
    }
    e.changed = !e.temp.empty() || e.remove;
  }
  if (failure.empty()) {
    if (int err = kovex::SyncFolder(disk_, dir_.string(), folder_fd_)) {
      failure = "Could not save the files: the data folder could not be synced: " + Reason(err);
    } else {
      // Done; a journal that could not be removed names nothing that is
      // still to do, so finishing it changes nothing.
      (void)RemoveJournal();
      return Status::Ok();
    }
  }

  // Put back what was changed, then say what the folder holds.
  (void)RemoveJournal();
  discard_temporaries();
  bool any_changed = false;
  for (Entry& e : entries) {
    if (!e.changed) continue;
    any_changed = true;
    (void)(e.former ? Write(e.change.name, *e.former) : Remove(e.change.name));
  }
  std::vector<std::string> still_new;
  for (Entry& e : entries) {
    if (!e.changed) continue;
    ReadResult now = ReadWholeFile(e.change.name);
    const bool as_before = e.former ? now.status == ReadStatus::kOkay && now.record == *e.former
                                    : now.status == ReadStatus::kNotFound;
    if (!as_before) still_new.push_back(e.change.name);
  }
  if (!any_changed) return Status::Error(failure + "; nothing was written");
  if (still_new.empty()) return Status::Error(failure + "; the files already written were put back as they were");
  std::string names;
  for (const std::string& n : still_new) names += (names.empty() ? "" : ", ") + n;
  return Status::Error(failure + "; could not put back " + names + " as " +
                       (still_new.size() == 1 ? "it was" : "they were") + "; the other files are as they were");
}

bool DataStore::ImportUnfinished() {
  struct stat st;
  return disk_.Lstat(PathOf(kImportJournal).string(), &st) == 0;
}

Status DataStore::FinishImport(std::string* note) {
  note->clear();
  const std::string path = PathOf(kImportJournal).string();
  int fd = disk_.Open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0 && errno == ENOENT) return Status::Ok();
  const std::string cannot = "Could not finish the import cut short (" + std::string(kImportJournal) + "): ";
  std::string text;
  struct stat st;
  if (fd >= 0 && disk_.Fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
    text.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    ssize_t n = 1;
    while (done < text.size() && (n = disk_.Read(fd, text.data() + done, text.size() - done)) > 0)
      done += static_cast<size_t>(n);
    text.resize(done);
  } else if (fd < 0) {
    return Status::Error(cannot + Reason(errno));
  }
  if (fd >= 0) disk_.Close(fd);
  std::optional<std::vector<Renaming>> renames = ParseJournal(text);
  if (!renames) {
    Status removed = RemoveJournal();
    return Status::Error(cannot + "it is not a whole journal of the data files" +
                         (removed.ok() ? "; it is removed, and nothing it names was put in place" : ""));
  }
  for (const Renaming& r : *renames) {
    struct stat t;
    if (r.temp == kRemoved) {
      if (disk_.Lstat(PathOf(r.name).string(), &t) != 0) continue;  // removed before the kill
      if (disk_.Unlink(PathOf(r.name).string()) != 0)
        return Status::Error(cannot + "could not delete " + r.name + ": " + Reason(errno));
    } else {
      if (disk_.Lstat(PathOf(r.temp).string(), &t) != 0 || !S_ISREG(t.st_mode)) continue;  // renamed before the kill
      if (disk_.Rename(PathOf(r.temp).string(), PathOf(r.name).string()) != 0)
        return Status::Error(cannot + "could not save " + r.name + ": " + Reason(errno));
    }
    *note += (note->empty() ? "finished the import that was cut short: " : " ") + r.name;
  }
  if (int err = kovex::SyncFolder(disk_, dir_.string(), folder_fd_))
    return Status::Error(cannot + "the data folder could not be synced: " + Reason(err));
  if (Status removed = RemoveJournal(); !removed.ok()) return Status::Error(cannot + removed.error());
  return Status::Ok();
}

void DataStore::RemoveLeftovers() {
  std::vector<std::string> names;
  if (disk_.List(dir_.string(), &names) != 0) return;
  for (const std::string& name : names) {
    if (!IsTemporaryName(name)) continue;
    struct stat st;
    if (disk_.Lstat(PathOf(name).string(), &st) == 0 && !S_ISDIR(st.st_mode)) disk_.Unlink(PathOf(name).string());
  }
}

void ShowFileError(Console& con, const std::string& error) {
  ShowFailureAndWait(con, error, "Your figures are kept in memory.");
}

void ShowStopError(Console& con, const std::string& error) {
  ShowFailureAndWait(con, error, "The planner cannot go on without it and stops here.");
}

void ShowReadError(Console& con, const std::string& error) {
  ShowFailureAndWait(con, error, "Its figures show as zero here, and nothing is saved over it.");
}

bool WriteOrWarn(Console& con, DataStore& store, std::string_view name, const Record& rec) {
  Status saved = store.Write(name, rec);
  if (!saved.ok()) ShowFileError(con, saved.error());
  return saved.ok();
}

}  // namespace kovex
