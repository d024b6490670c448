// The operating system's file system behind the Disk calls.
#include "common/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kovex {

RealDisk& RealDisk::Instance() {
  static RealDisk disk;
  return disk;
}

int RealDisk::Open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
ssize_t RealDisk::Read(int fd, void* buf, size_t size) { return ::read(fd, buf, size); }
ssize_t RealDisk::Write(int fd, const void* buf, size_t size) { return ::write(fd, buf, size); }
int RealDisk::Fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
int RealDisk::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int RealDisk::Fchown(int fd, uid_t uid, gid_t gid) { return ::fchown(fd, uid, gid); }
int RealDisk::Fsync(int fd) { return ::fsync(fd); }
int RealDisk::Close(int fd) { return ::close(fd); }
int RealDisk::Lstat(const std::string& path, struct stat* st) { return ::lstat(path.c_str(), st); }
int RealDisk::Stat(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st); }
int RealDisk::Rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }
int RealDisk::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

int RealDisk::List(const std::string& dir, std::vector<std::string>* names) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return -1;
  names->clear();
  errno = 0;
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names->push_back(e->d_name);
    errno = 0;
  }
  int err = errno;
  ::closedir(d);
  if (err != 0) {
    errno = err;
    return -1;
  }
  return 0;
}

}  // namespace kovex
