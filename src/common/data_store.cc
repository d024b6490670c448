// Whole-record reads and safe whole-record writes of the data files.
#include "common/data_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/console.h"
#include "common/control_record.h"
#include "common/replace_file.h"

namespace kovex {

namespace {

std::string Reason(int err) { return std::strerror(err); }

bool IsDataFileName(std::string_view n) {
  if (n == kControlFile.name) return true;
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
