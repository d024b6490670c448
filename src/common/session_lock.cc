// The session lock on the data folder.
#include "common/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kovex {

namespace {

// The descriptor inherited for `dir`, or -1: the number in the variable must
// be an open descriptor on this very folder.
int InheritedFor(const struct stat& folder) {
  const char* v = std::getenv(kSessionLockVariable);
  if (!v || !*v) return -1;
  char* end = nullptr;
  long fd = std::strtol(v, &end, 10);
  if (*end != '\0' || fd < 0 || fd > INT_MAX) return -1;
  struct stat st;
  if (::fstat(static_cast<int>(fd), &st) != 0 || st.st_dev != folder.st_dev || st.st_ino != folder.st_ino)
    return -1;
  return static_cast<int>(fd);
}

}  // namespace

SessionLock SessionLock::Acquire(const std::string& dir, PassOn pass_on) {
  struct stat folder;
  if (::stat(dir.c_str(), &folder) != 0) return {Status::kNotLocked, -1, false, std::strerror(errno)};
  if (int fd = InheritedFor(folder); fd >= 0) {
    // Locking again through the same open descriptor keeps the lock; it fails
    // only when the descriptor does not hold it and another session does.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (pass_on == PassOn::kNo) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
      return {Status::kInherited, fd, false, {}};
    }
    if (errno == EWOULDBLOCK) return {Status::kInUse, -1, false, {}};
  }
  int flags = O_RDONLY | O_DIRECTORY | (pass_on == PassOn::kNo ? O_CLOEXEC : 0);
  int fd = ::open(dir.c_str(), flags);
  if (fd < 0) return {Status::kNotLocked, -1, false, std::strerror(errno)};
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return {Status::kInUse, -1, false, {}};
    return {Status::kNotLocked, -1, false, std::strerror(err)};
  }
  if (pass_on == PassOn::kToStartedPrograms) {
    ::setenv(kSessionLockVariable, std::to_string(fd).c_str(), 1);
    return {Status::kTaken, fd, false, {}};
  }
  return {Status::kTaken, fd, true, {}};
}

SessionLock::SessionLock(SessionLock&& o) noexcept
    : status_(o.status_), fd_(o.fd_), release_(o.release_), error_(std::move(o.error_)) {
  o.release_ = false;
}

SessionLock::~SessionLock() {
  if (release_ && fd_ >= 0) ::close(fd_);
}

std::string InUseMessage(const std::string& dir) {
  std::string where = dir;
  if (char* abs = ::realpath(dir.c_str(), nullptr)) {
    where = abs;
    std::free(abs);
  }
  return "the planner is already in use in the data folder " + where;
}

}  // namespace kovex
