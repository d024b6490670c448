// The operating system's file system behind the Disk calls.
#include "common/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kovex {

// The object is made on the first call and shared after that; it has no fields, so its users
// cannot disturb one another through it.
RealDisk& RealDisk::Instance() {
  static RealDisk disk;
  return disk;
}

int RealDisk::Open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
ssize_t RealDisk::Read(int fd, void* buf, size_t size) { return ::read(fd, buf, size); }
// One call may take fewer bytes than asked or fail with EINTR. Neither is retried here, so the
// caller has to carry on with the rest.
ssize_t RealDisk::Write(int fd, const void* buf, size_t size) { return ::write(fd, buf, size); }
int RealDisk::Fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int RealDisk::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int RealDisk::Fchown(int fd, uid_t uid, gid_t gid) { return ::fchown(fd, uid, gid); }
int RealDisk::Fsync(int fd) { return ::fsync(fd); }
int RealDisk::Close(int fd) { return ::close(fd); }
int RealDisk::Lstat(const std::string& path, struct stat* st) { return ::lstat(path.c_str(), st); }
int RealDisk::Stat(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st); }
// Replaces an existing target in one step, provided both names are on the same file system;
// otherwise it fails with EXDEV.
int RealDisk::Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }
int RealDisk::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

int RealDisk::List(const std::string& dir, std::vector<std::string>* names) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return -1;
  names->clear();
  // readdir returns null both at the end and on an error, and only errno tells them apart, so it
  // is cleared before each call.
  errno = 0;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names->push_back(e->d_name);
    errno = 0;
  }
  // Saved because closedir may change errno. After a failure here, names may hold part of the
  // list.
  int err = errno;
  ::closedir(d);
  if (err != 0) {
    errno = err;
    return -1;
  }
  return 0;
}

namespace {

// A list or a value whose size is asked first; it may grow between the two
// calls (ERANGE), and is asked again then.
template <class Call>
int SizedCall(std::string* out, Call call) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    ssize_t size = call(nullptr, 0);
    if (size < 0) return -1;
    out->assign(static_cast<size_t>(size), '\0');
    ssize_t got = call(out->data(), out->size());
    // The value may have shrunk since it was measured, so the buffer is cut to what was really
    // read.
    if (got >= 0) {
      out->resize(static_cast<size_t>(got));
      return 0;
    }
    if (errno != ERANGE) return -1;
  }
  errno = ERANGE;
  return -1;
}

}  // namespace

int RealDisk::ListAttributes(const std::string& path, std::vector<std::string>* names) {
  std::string list;
  if (SizedCall(&list, [&](char* buf, size_t size) { return ::llistxattr(path.c_str(), buf, size); }) != 0) return -1;
  names->clear();
  // Each name ends in a NUL: "user.a" and "user.b" take 14 bytes, the searches stop at 6 and 13,
  // and the loop ends at 14.
  for (size_t at = 0; at < list.size();) {
    const size_t end = list.find('\0', at);
    names->push_back(list.substr(at, end - at));
    at = end == std::string::npos ? list.size() : end + 1;
  }
  return 0;
}

int RealDisk::GetAttribute(const std::string& path, const std::string& name, std::string* value) {
  return SizedCall(value,
                   [&](char* buf, size_t size) { return ::lgetxattr(path.c_str(), name.c_str(), buf, size); });
}

int RealDisk::SetAttribute(int fd, const std::string& name, const std::string& value) {
  // Flags of 0 create the attribute or replace one already there.
  return ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0);
}

}  // namespace kovex
