// A read-only disk over data files held in memory.
#include "figures/folder_image.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kovex {

// Turns "image/KVX6.DAT" into the key "KVX6.DAT". The pointer returned leads into the caller's
// map, which must outlive the disk and keep its entries while files are open.
const Record* ImageDisk::Find(const std::string& path) const {
  const std::string prefix = std::string(kFolder) + "/";
  if (!path.starts_with(prefix)) return nullptr;
  auto it = files_.find(std::string_view(path).substr(prefix.size()));
  return it == files_.end() ? nullptr : &it->second;
}

int ImageDisk::Open(const std::string& path, int flags, mode_t) {
  // Tested before the name is looked up, so opening for writing gives EROFS even for a file that
  // does not exist.
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0) {
    errno = EROFS;
    return -1;
  }
  if (path == kFolder) {
    // The folder itself can be opened; its null bytes are what make Read refuse the descriptor and
    // Fstat report a directory.
    open_[next_fd_] = {nullptr, 0};
    return next_fd_++;
  }
  const Record* bytes = Find(path);
  if (!bytes) {
    errno = ENOENT;
    return -1;
  }
  open_[next_fd_] = {bytes, 0};
  // Numbers start at 3 and only go up, so a closed descriptor is not handed out again and its late
  // use gives EBADF.
  return next_fd_++;
}

ssize_t ImageDisk::Read(int fd, void* buf, size_t size) {
  auto it = open_.find(fd);
  if (it == open_.end() || !it->second.bytes) {
    errno = EBADF;
    return -1;
  }
  OpenFile& f = it->second;
  // The position cannot pass the end because each read is cut to what is left, so the subtraction
  // does not wrap. A 20-byte file read 16 bytes at a time gives 16, 4 and then 0.
  size_t n = std::min(size, f.bytes->size() - f.at);
  if (n > 0) std::memcpy(buf, f.bytes->data() + f.at, n);
  f.at += n;
  return static_cast<ssize_t>(n);
}

ssize_t ImageDisk::Write(int, const void*, size_t) {
  errno = EROFS;
  return -1;
}

int ImageDisk::Fstat(int fd, struct stat* st) {
  auto it = open_.find(fd);
  if (it == open_.end()) {
    errno = EBADF;
    return -1;
  }
  *st = {};
  st->st_mode = it->second.bytes ? (S_IFREG | 0600) : (S_IFDIR | 0700);
  st->st_size = it->second.bytes ? static_cast<off_t>(it->second.bytes->size()) : 0;
  return 0;
}

int ImageDisk::Fchmod(int, mode_t) {
  errno = EROFS;
  return -1;
}
int ImageDisk::Fchown(int, uid_t, gid_t) {
  errno = EROFS;
  return -1;
}
// Succeeds, unlike the other changing calls, because there is nothing waiting to be written.
int ImageDisk::Fsync(int) { return 0; }

int ImageDisk::Close(int fd) {
  if (open_.erase(fd) == 0) {
    errno = EBADF;
    return -1;
  }
  return 0;
}

// Finds files only: the folder's own path gives ENOENT here, although Open accepts it.
int ImageDisk::Lstat(const std::string& path, struct stat* st) {
  const Record* bytes = Find(path);
  if (!bytes) {
    errno = ENOENT;
    return -1;
  }
  *st = {};
  st->st_mode = S_IFREG | 0600;
  st->st_size = static_cast<off_t>(bytes->size());
  return 0;
}

int ImageDisk::Rename(const std::string&, const std::string&) {
  errno = EROFS;
  return -1;
}
int ImageDisk::Unlink(const std::string&) {
  errno = EROFS;
  return -1;
}

int ImageDisk::List(const std::string& dir, std::vector<std::string>* names) {
  if (dir != kFolder) {
    errno = ENOENT;
    return -1;
  }
  names->clear();
  // The map is ordered by name, so the list comes out sorted.
  for (const auto& [name, bytes] : files_) names->push_back(name);
  return 0;
}

}  // namespace kovex
