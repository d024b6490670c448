// The in-memory disk of the data store tests.
#include "testing/memory_disk.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace kovex::testing {

// Imitates a folder's system calls over a map from name to shared node, so a test can inspect the
// exact order of calls and break a chosen one. Apart from Close, which drops its descriptor first,
// the system-call methods build a log line and pass it to Call before changing any state. Call may
// order a failure or throw; otherwise the method does its work or reports its own error through
// Refuse. Descriptors hold the node itself, so they outlive a rename or unlink of the name. The
// constructor enters the folder as "." so that it can be opened and synced like an entry.
MemoryDisk::MemoryDisk(std::string folder) : folder_(std::move(folder)) { PutFolder("."); }

// Puts a fresh node under the name instead of editing the old one, so descriptors already open on
// a replaced file keep the former bytes and mode. Open also creates files through here.
void MemoryDisk::Put(const std::string& name, const Record& bytes, mode_t mode, uid_t uid, gid_t gid) {
  auto n = std::make_shared<Node>();
  n->bytes = bytes;
  n->mode = mode;
  n->uid = uid;
  n->gid = gid;
  nodes_[name] = n;
}

void MemoryDisk::PutFolder(const std::string& name) {
  auto n = std::make_shared<Node>();
  n->type = S_IFDIR;
  n->mode = 0700;
  nodes_[name] = n;
}

void MemoryDisk::PutFifo(const std::string& name) {
  auto n = std::make_shared<Node>();
  n->type = S_IFIFO;
  nodes_[name] = n;
}

// The target is looked up as a name in the same map, not as a path, and it need not exist: a
// dangling link is a valid setup.
void MemoryDisk::PutLink(const std::string& name, const std::string& target) {
  auto n = std::make_shared<Node>();
  n->type = S_IFLNK;
  n->mode = 0777;
  n->target = target;
  nodes_[name] = n;
}

void MemoryDisk::PutAttribute(const std::string& name, const std::string& attribute, const std::string& value) {
  // The entry must already exist; at() throws std::out_of_range otherwise.
  nodes_.at(name)->attributes[attribute] = value;
}

std::map<std::string, std::string> MemoryDisk::Attributes(const std::string& name) const {
  auto it = nodes_.find(name);
  return it == nodes_.end() ? std::map<std::string, std::string>{} : it->second->attributes;
}

std::optional<Record> MemoryDisk::Bytes(const std::string& name) const {
  auto it = nodes_.find(name);
  // Links are not followed here, so a link gives nullopt just as a folder or a FIFO does.
  if (it == nodes_.end() || it->second->type != S_IFREG) return std::nullopt;
  return it->second->bytes;
}

std::optional<struct stat> MemoryDisk::Stat(const std::string& name) const {
  auto it = nodes_.find(name);
  if (it == nodes_.end()) return std::nullopt;
  struct stat st {};
  // Type and permission bits are kept apart in the node and joined only here and in Fstat, so that
  // S_ISREG and its kin work on the result. Fields not set below stay zero.
  st.st_mode = it->second->type | it->second->mode;
  st.st_uid = it->second->uid;
  st.st_gid = it->second->gid;
  st.st_size = static_cast<off_t>(it->second->bytes.size());
  return st;
}

std::vector<std::string> MemoryDisk::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, node] : nodes_)
    if (name != ".") names.push_back(name);
  return names;
}

void MemoryDisk::Fail(const std::string& call, int err, int pass, const std::string& about) {
  failures_.push_back({call, err, pass, about});
}

void MemoryDisk::Kill(const std::string& call, int pass, const std::string& about) {
  // Error 0 is the mark of a kill; Call throws for it instead of setting errno.
  failures_.push_back({call, 0, pass, about});
}

std::vector<std::string> MemoryDisk::CallsOf(const std::string& kind) const {
  std::vector<std::string> out;
  for (const std::string& c : calls_)
    if (c.compare(0, kind.size() + 1, kind + " ") == 0 || c == kind) out.push_back(c);
  return out;
}

std::optional<std::string> MemoryDisk::NameOf(const std::string& path) const {
  if (path == folder_) return ".";
  // With folder "data", "data/A.DAT" gives "A.DAT", while "data/x/y", "data/" and "database" all
  // give nullopt.
  if (path.size() > folder_.size() + 1 && path.compare(0, folder_.size(), folder_) == 0 &&
      path[folder_.size()] == '/' && path.find('/', folder_.size() + 1) == std::string::npos)
    return path.substr(folder_.size() + 1);
  return std::nullopt;
}

std::string MemoryDisk::Shown(const std::string& name) const {
  // ".NAME.abc123.tmp" is shown as ".NAME.*.tmp".
  const size_t n = name.size();
  // Thirteen is the shortest fit: a dot, one character, a dot, six tag characters and ".tmp". For
  // ".A.DAT.abc123.tmp", n is 17, the dot before the tag is at index 6, and the result is
  // ".A.DAT.*.tmp".
  if (n < 13 || name[0] != '.' || name[n - 11] != '.' || name.compare(n - 4, 4, ".tmp") != 0) return name;
  for (size_t i = n - 10; i < n - 4; ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return name;
  return name.substr(0, n - 10) + "*.tmp";
}

bool MemoryDisk::Call(const std::string& kind, const std::string& line) {
  // Logged before the failures are consulted, because the outcome is appended to this last line.
  calls_.push_back(line);
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    const bool whole = !it->about.empty() && it->about.back() == '$';
    // An empty `about` is found in every line, so it matches all calls of the kind. A closing "$"
    // demands equality: "fsync .$" matches "fsync ." but not "fsync .A.DAT.*.tmp".
    if (it->call != kind ||
        (whole ? line != it->about.substr(0, it->about.size() - 1) : line.find(it->about) == std::string::npos))
      continue;
    // The first matching entry decides the call, and later entries do not count it. With pass 2,
    // two matching calls go through and the third fails.
    if (it->pass > 0) {
      --it->pass;
      return false;
    }
    // Copied out first, since erasing the entry invalidates the iterator. Each entry fires once.
    const int err = it->err;
    failures_.erase(it);
    if (err == 0) {
      calls_.back() += " KILLED";
      throw Killed{};
    }
    errno = err;
    calls_.back() += " FAILED";
    return true;
  }
  return false;
}

// Must follow the logging of the current call, as it marks the last line. Returning -1 lets
// callers report the error in one statement.
int MemoryDisk::Refuse(int err) {
  calls_.back() += " FAILED";
  errno = err;
  return -1;
}

MemoryDisk::OpenFile* MemoryDisk::File(int fd) {
  auto it = open_.find(fd);
  return it == open_.end() ? nullptr : &it->second;
}

int MemoryDisk::Open(const std::string& path, int flags, mode_t mode) {
  std::optional<std::string> name = NameOf(path);
  std::string line = "open " + (name ? Shown(*name) : path);
  line += (flags & O_ACCMODE) == O_RDONLY ? " read" : " write";
  if (flags & O_CREAT) line += " create";
  if (flags & O_EXCL) line += " excl";
  if (flags & O_NOFOLLOW) line += " nofollow";
  if (flags & O_NONBLOCK) line += " nonblock";
  if (flags & O_DIRECTORY) line += " folder";
  if (flags & O_CREAT) {
    char m[8];
    std::snprintf(m, sizeof m, " %04o", static_cast<unsigned>(mode));
    line += m;
  }
  if (Call("open", line)) return -1;
  if (!name) return Refuse(ENOENT);
  auto it = nodes_.find(*name);
  std::shared_ptr<Node> node;
  if (it != nodes_.end()) {
    // Tested before links are resolved, so an exclusive create also fails on a link, even a
    // dangling one.
    if ((flags & O_CREAT) && (flags & O_EXCL)) return Refuse(EEXIST);
    node = it->second;
    if (node->type == S_IFLNK) {
      if (flags & O_NOFOLLOW) return Refuse(ELOOP);
      auto t = nodes_.find(node->target);
      // Creating through a dangling link makes the target and leaves the link in place.
      if (t == nodes_.end()) {
        if (!(flags & O_CREAT)) return Refuse(ENOENT);
        Put(node->target, {}, mode & 0777);
        t = nodes_.find(node->target);
      }
      node = t->second;
    }
    if ((flags & O_DIRECTORY) && node->type != S_IFDIR) return Refuse(ENOTDIR);
    if (node->type == S_IFDIR && (flags & O_ACCMODE) != O_RDONLY) return Refuse(EISDIR);
    if (node->type == S_IFIFO && !(flags & O_NONBLOCK)) return Refuse(EDEADLK);  // would wait for a writer
    bool reading = (flags & O_ACCMODE) != O_WRONLY, writing = (flags & O_ACCMODE) != O_RDONLY;
    // Only the owner's bits count, whoever runs the test, so mode 0400 refuses writing even for
    // root.
    if ((reading && !(node->mode & 0400)) || (writing && !(node->mode & 0200))) return Refuse(EACCES);
    if (flags & O_TRUNC) node->bytes.clear();
  } else {
    if (!(flags & O_CREAT)) return Refuse(ENOENT);
    // The new file skips the mode check above, so creating with 0400 still yields a writable
    // descriptor. No umask is applied.
    Put(*name, {}, mode & 0777, ::geteuid(), ::getegid());
    node = nodes_[*name];
  }
  // Numbers are not reused, so a descriptor used after Close gets EBADF instead of reaching
  // another file.
  int fd = next_fd_++;
  // The name is the one opened: after a rename, later log lines still show the old one, and
  // through a link they show the link's.
  open_[fd] = OpenFile{node, *name, flags, 0};
  return fd;
}

ssize_t MemoryDisk::Read(int fd, void* buf, size_t size) {
  OpenFile* f = File(fd);
  if (Call("read", "read " + (f ? Shown(f->name) : "?"))) return -1;
  if (!f) return Refuse(EBADF);
  if (f->node->type == S_IFDIR) return Refuse(EISDIR);
  const Record& b = f->node->bytes;
  // A five-byte file read four bytes at a time returns 4, 1, then 0 for the end.
  size_t n = f->pos < b.size() ? std::min(size, b.size() - f->pos) : 0;
  std::memcpy(buf, b.data() + f->pos, n);
  f->pos += n;
  return static_cast<ssize_t>(n);
}

ssize_t MemoryDisk::Write(int fd, const void* buf, size_t size) {
  OpenFile* f = File(fd);
  // A limit of 0 means none. With limit 4, a 10-byte write stores, logs and returns 4, so the
  // caller has to loop for the rest.
  size_t n = write_limit_ ? std::min(size, write_limit_) : size;
  if (Call("write", "write " + (f ? Shown(f->name) : "?") + " " + std::to_string(n))) return -1;
  if (!f || (f->flags & O_ACCMODE) == O_RDONLY) return Refuse(EBADF);
  Record& b = f->node->bytes;
  if (b.size() < f->pos + n) b.resize(f->pos + n);
  std::memcpy(b.data() + f->pos, buf, n);
  f->pos += n;
  return static_cast<ssize_t>(n);
}

int MemoryDisk::Fstat(int fd, struct stat* st) {
  OpenFile* f = File(fd);
  if (Call("fstat", "fstat " + (f ? Shown(f->name) : "?"))) return -1;
  if (!f) return Refuse(EBADF);
  *st = {};
  st->st_mode = f->node->type | f->node->mode;
  st->st_uid = f->node->uid;
  st->st_gid = f->node->gid;
  st->st_size = static_cast<off_t>(f->node->bytes.size());
  return 0;
}

int MemoryDisk::Fchmod(int fd, mode_t mode) {
  OpenFile* f = File(fd);
  char m[8];
  std::snprintf(m, sizeof m, "%04o", static_cast<unsigned>(mode));
  if (Call("fchmod", "fchmod " + (f ? Shown(f->name) : "?") + " " + m)) return -1;
  if (!f) return Refuse(EBADF);
  // Descriptors already open are unaffected, because modes are checked only in Open.
  f->node->mode = mode & 07777;
  return 0;
}

int MemoryDisk::Fchown(int fd, uid_t uid, gid_t gid) {
  OpenFile* f = File(fd);
  if (Call("fchown", "fchown " + (f ? Shown(f->name) : "?") + " " + std::to_string(uid) + " " + std::to_string(gid)))
    return -1;
  if (!f) return Refuse(EBADF);
  f->node->uid = uid;
  f->node->gid = gid;
  return 0;
}

int MemoryDisk::Fsync(int fd) {
  OpenFile* f = File(fd);
  if (Call("fsync", "fsync " + (f ? Shown(f->name) : "?"))) return -1;
  // Nothing is flushed: writes reach the node at once, and a kill does not discard unsynced ones.
  // Only the logged order shows whether a sync came in time.
  return f ? 0 : Refuse(EBADF);
}

int MemoryDisk::Close(int fd) {
  OpenFile* f = File(fd);
  if (!f) {
    // Logged directly, so an unknown descriptor does not use up a planned close failure.
    calls_.push_back("close ?");
    return Refuse(EBADF);
  }
  // Copied because the erase destroys the entry that f points to.
  std::string name = f->name;
  open_.erase(fd);  // closed even when close reports an error, as the system does
  return Call("close", "close " + Shown(name)) ? -1 : 0;
}

int MemoryDisk::Lstat(const std::string& path, struct stat* st) {
  std::optional<std::string> name = NameOf(path);
  if (Call("lstat", "lstat " + (name ? Shown(*name) : path))) return -1;
  std::optional<struct stat> s = name ? Stat(*name) : std::nullopt;
  if (!s) return Refuse(ENOENT);
  *st = *s;
  return 0;
}

int MemoryDisk::Stat(const std::string& path, struct stat* st) {
  std::optional<std::string> name = NameOf(path);
  if (Call("stat", "stat " + (name ? Shown(*name) : path))) return -1;
  auto it = name ? nodes_.find(*name) : nodes_.end();
  // Follows a single link; Lstat describes the link itself.
  if (it != nodes_.end() && it->second->type == S_IFLNK) it = nodes_.find(it->second->target);
  if (it == nodes_.end()) return Refuse(ENOENT);
  *st = *Stat(it->first);
  return 0;
}

int MemoryDisk::Rename(const std::string& from, const std::string& to) {
  std::optional<std::string> f = NameOf(from), t = NameOf(to);
  if (Call("rename", "rename " + (f ? Shown(*f) : from) + " " + (t ? Shown(*t) : to))) return -1;
  if (!f || !t || !nodes_.count(*f)) return Refuse(ENOENT);
  if (auto it = nodes_.find(*t); it != nodes_.end() && it->second->type == S_IFDIR) return Refuse(EISDIR);
  // Replaces an existing target by moving the node over; descriptors open on the old target keep
  // its node.
  nodes_[*t] = nodes_[*f];
  nodes_.erase(*f);
  return 0;
}

int MemoryDisk::Unlink(const std::string& path) {
  std::optional<std::string> name = NameOf(path);
  if (Call("unlink", "unlink " + (name ? Shown(*name) : path))) return -1;
  if (!name || !nodes_.count(*name)) return Refuse(ENOENT);
  if (nodes_[*name]->type == S_IFDIR) return Refuse(EISDIR);
  nodes_.erase(*name);
  return 0;
}

int MemoryDisk::List(const std::string& dir, std::vector<std::string>* names) {
  if (Call("list", "list")) return -1;
  // Only the folder itself can be listed; any other path counts as absent.
  if (dir != folder_) return Refuse(ENOENT);
  *names = Names();
  return 0;
}

int MemoryDisk::ListAttributes(const std::string& path, std::vector<std::string>* names) {
  std::optional<std::string> name = NameOf(path);
  if (Call("listxattr", "listxattr " + (name ? Shown(*name) : path))) return -1;
  auto it = name ? nodes_.find(*name) : nodes_.end();
  if (it == nodes_.end()) return Refuse(ENOENT);
  names->clear();
  for (const auto& [attribute, value] : it->second->attributes) names->push_back(attribute);
  return 0;
}

int MemoryDisk::GetAttribute(const std::string& path, const std::string& attribute, std::string* value) {
  std::optional<std::string> name = NameOf(path);
  if (Call("getxattr", "getxattr " + (name ? Shown(*name) : path) + " " + attribute)) return -1;
  auto it = name ? nodes_.find(*name) : nodes_.end();
  if (it == nodes_.end()) return Refuse(ENOENT);
  auto a = it->second->attributes.find(attribute);
  // An entry lacking the attribute gives ENODATA, distinct from ENOENT for a missing entry; value
  // is left untouched in both cases.
  if (a == it->second->attributes.end()) return Refuse(ENODATA);
  *value = a->second;
  return 0;
}

int MemoryDisk::SetAttribute(int fd, const std::string& attribute, const std::string& value) {
  OpenFile* f = File(fd);
  if (Call("setxattr", "setxattr " + (f ? Shown(f->name) : "?") + " " + attribute)) return -1;
  if (!f) return Refuse(EBADF);
  f->node->attributes[attribute] = value;
  return 0;
}

}  // namespace kovex::testing
