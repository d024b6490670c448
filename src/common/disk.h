// The file system as the data store reaches it: the few system calls a save,
// a read and a deletion are made of. Abstract so that tests can run the data
// store on a disk that keeps files in memory, records every call and fails
// the calls it is told to fail (RealDisk is the operating system's).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace kovex {

class Disk {
 public:
  virtual ~Disk() = default;
  // Each call behaves like the system call of its name: it returns what that
  // returns, and -1 with errno set on failure.
  virtual int Open(const std::string& path, int flags, mode_t mode) = 0;
  virtual ssize_t Read(int fd, void* buf, size_t size) = 0;
  virtual ssize_t Write(int fd, const void* buf, size_t size) = 0;
  virtual int Fstat(int fd, struct stat* st) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fchown(int fd, uid_t uid, gid_t gid) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Close(int fd) = 0;
  virtual int Lstat(const std::string& path, struct stat* st) = 0;
  // stat(2): follows a link, to see what it leads to (never to write there).
  virtual int Stat(const std::string& path, struct stat* st) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;
  // The names in folder `dir` (without "." and ".."); -1 with errno set when
  // the folder cannot be listed.
  virtual int List(const std::string& dir, std::vector<std::string>* names) = 0;
  // The extended attributes of the file at `path` (a link is not followed),
  // the ACL among them ("system.posix_acl_access"): their names, and one's
  // value; -1 with errno set (ENOTSUP where the file system has none).
  virtual int ListAttributes(const std::string& path, std::vector<std::string>* names) = 0;
  virtual int GetAttribute(const std::string& path, const std::string& name, std::string* value) = 0;
  // Sets one on the open file.
  virtual int SetAttribute(int fd, const std::string& name, const std::string& value) = 0;
};

// The operating system's file system.
class RealDisk : public Disk {
 public:
  static RealDisk& Instance();

  int Open(const std::string& path, int flags, mode_t mode) override;
  ssize_t Read(int fd, void* buf, size_t size) override;
  ssize_t Write(int fd, const void* buf, size_t size) override;
  int Fstat(int fd, struct stat* st) override;
  int Fchmod(int fd, mode_t mode) override;
  int Fchown(int fd, uid_t uid, gid_t gid) override;
  int Fsync(int fd) override;
  int Close(int fd) override;
  int Lstat(const std::string& path, struct stat* st) override;
  int Stat(const std::string& path, struct stat* st) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& path) override;
  int List(const std::string& dir, std::vector<std::string>* names) override;
  int ListAttributes(const std::string& path, std::vector<std::string>* names) override;
  int GetAttribute(const std::string& path, const std::string& name, std::string* value) override;
  int SetAttribute(int fd, const std::string& name, const std::string& value) override;
};

}  // namespace kovex
