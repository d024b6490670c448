// The data files of a data folder as bytes in memory, by name, and a
// read-only disk over them, so that the modules' own readers (which read
// through a DataStore) take their figures from memory: from a snapshot, an
// import document or a folder read once.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/data_store.h"
#include "common/disk.h"
#include "common/fields.h"

namespace kovex {

// File name ("KVX6.DAT") to the file's bytes.
using FolderFiles = std::map<std::string, Record, std::less<>>;

// A disk that holds exactly `files` in one folder and refuses every change
// (EROFS). Names outside the folder are not found.
class ImageDisk : public Disk {
 public:
  explicit ImageDisk(const FolderFiles& files) : files_(files) {}

  static constexpr const char* kFolder = "image";

  int Open(const std::string& path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buf, size_t size) override;
  ssize_t Write(int fd, const void* buf, size_t size) override;
  int Fstat(int fd, struct stat* st) override;
  int Fchmod(int fd, mode_t mode) override;
  int Fchown(int fd, uid_t uid, gid_t gid) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Lstat(const std::string& path, struct stat* st) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& path) override;
  int List(const std::string& dir, std::vector<std::string>* names) override;

 private:
  struct OpenFile {
    const Record* bytes;
    size_t at;
  };
  const Record* Find(const std::string& path) const;
  const FolderFiles& files_;
  std::map<int, OpenFile> open_;
  int next_fd_ = 3;
};

// A data store reading `files` through an ImageDisk.
class ImageStore {
 public:
  explicit ImageStore(const FolderFiles& files) : disk_(files), store_(ImageDisk::kFolder, disk_) {}
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;
  const DataStore& store() const { return store_; }

 private:
  ImageDisk disk_;
  DataStore store_;
};

}  // namespace kovex
