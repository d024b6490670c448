// A disk for tests: one data folder kept in memory, every call recorded, and
// any call made to fail when a test says so. Runs the same for root as for
// any user (permissions are the modes the test gives, checked for the owner).
//
//   MemoryDisk disk;
//   DataStore store(disk.folder(), disk);
//   disk.Fail("rename", EXDEV);
//   EXPECT_TRUE(store.Write("A.DAT", {1}));
//   // disk.calls(): "open .A.DAT.*.tmp create excl nofollow 0600", "write .A.DAT.*.tmp 1", ...
#pragma once

#include <sys/stat.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/fields.h"

namespace kovex::testing {

class MemoryDisk : public Disk {
 public:
  explicit MemoryDisk(std::string folder = "data");

  const std::string& folder() const { return folder_; }

  // Setting up the folder (names are relative to it).
  void Put(const std::string& name, const Record& bytes, mode_t mode = 0644, uid_t uid = 0, gid_t gid = 0);
  void PutFolder(const std::string& name);
  void PutFifo(const std::string& name);
  void PutLink(const std::string& name, const std::string& target);
  // An extended attribute of an entry (the ACL is "system.posix_acl_access").
  void PutAttribute(const std::string& name, const std::string& attribute, const std::string& value);

  // The file's bytes, or nullopt when no file of that name exists.
  std::optional<Record> Bytes(const std::string& name) const;
  // Mode bits, owner and group of an entry.
  std::optional<struct stat> Stat(const std::string& name) const;
  // The extended attributes of an entry.
  std::map<std::string, std::string> Attributes(const std::string& name) const;
  // The entries of the folder, sorted, temporary names as they stand.
  std::vector<std::string> Names() const;

  // The next call of that name ("open", "read", "write", "fsync", "close",
  // "rename", "unlink", "fchmod", "list", ...) fails with `err`, after `pass`
  // such calls went through; with `about`, only calls whose line (see
  // calls()) holds it count ("rename .GEN3.DAT"), or, when it ends in "$",
  // whose line it is ("fsync .$": the folder's sync alone).
  void Fail(const std::string& call, int err, int pass = 0, const std::string& about = "");
  // The same call ends the program instead: it throws Killed, and what the
  // disk holds stays as the calls before left it.
  struct Killed {};
  void Kill(const std::string& call, int pass = 0, const std::string& about = "");
  // Every write takes at most `n` bytes.
  void LimitWrites(size_t n) { write_limit_ = n; }

  // Every call so far, one line each, names relative to the folder ("." for
  // the folder itself) and a temporary file's six-letter tag shown as "*":
  // "open NAME [read|write] [create] [excl] [nofollow] [nonblock] [folder] MODE",
  // "read NAME", "write NAME COUNT", "fstat NAME", "fchmod NAME MODE",
  // "fchown NAME UID GID", "fsync NAME", "close NAME", "lstat NAME",
  // "stat NAME", "rename FROM TO", "unlink NAME", "list", "listxattr NAME",
  // "getxattr NAME ATTRIBUTE", "setxattr NAME ATTRIBUTE"; a call that failed ends in " FAILED".
  const std::vector<std::string>& calls() const { return calls_; }
  // The calls of one kind (first word), in order.
  std::vector<std::string> CallsOf(const std::string& kind) const;
  void ClearCalls() { calls_.clear(); }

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

 private:
  struct Node {
    mode_t type = S_IFREG;
    Record bytes;
    mode_t mode = 0600;
    uid_t uid = 0;
    gid_t gid = 0;
    std::string target;  // of a link
    std::map<std::string, std::string> attributes;
  };
  struct OpenFile {
    std::shared_ptr<Node> node;
    std::string name;
    int flags = 0;
    size_t pos = 0;
  };
  struct Failure {
    std::string call;
    int err;  // 0: a kill
    int pass;
    std::string about;
  };

  // Name in the folder of a path, or nullopt when it lies outside.
  std::optional<std::string> NameOf(const std::string& path) const;
  std::string Shown(const std::string& name) const;
  // Logs the call; returns true (errno set) when it is to fail.
  bool Call(const std::string& kind, const std::string& line);
  int Refuse(int err);
  OpenFile* File(int fd);

  std::string folder_;
  std::map<std::string, std::shared_ptr<Node>> nodes_;  // "." is the folder
  std::map<int, OpenFile> open_;
  int next_fd_ = 100;
  std::vector<Failure> failures_;
  size_t write_limit_ = 0;
  std::vector<std::string> calls_;
};

}  // namespace kovex::testing
