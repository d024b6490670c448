// Replacing a file whole through a synced temporary file and a rename.
#include "common/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <random>

namespace kovex {

std::string UniqueTag() {
  static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 gen{std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32)};
  // Both bounds are inclusive: 62 characters and the closing NUL make a size of 63, so the last
  // index is 61 and the NUL is never picked.
  std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
  std::string tag;
  for (int i = 0; i < 6; ++i) tag += kChars[pick(gen)];
  return tag;
}

std::string TemporaryNameFor(std::string_view name) {
  std::string temp = ".";  // built in steps: GCC 12 warns falsely on "." + string
  // The longest result is 1 + 64 + 1 + 6 + 4 = 76 bytes.
  temp += name.substr(0, 64);
  temp += '.';
  temp += UniqueTag();
  temp += ".tmp";
  return temp;
}

int SyncFolder(Disk& disk, const std::string& folder, int folder_fd) {
  const bool opened = folder_fd < 0;
  const int fd = opened ? disk.Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0) : folder_fd;
  if (fd < 0) return errno;
  const int rc = disk.Fsync(fd);
  // Saved at once, because the Close below may overwrite errno. Only a descriptor opened here is
  // closed; the caller's stays open.
  const int err = errno;
  if (opened) disk.Close(fd);
  return rc != 0 && err != EINVAL ? err : 0;
}

namespace {

std::string PathIn(const std::string& folder, std::string_view name) {
  return (std::filesystem::path(folder) / std::string(name)).string();
}

// Copies the extended attributes of the file at `from` (its ACL among
// them) to the open file `fd`, where the file system has them. One that
// cannot be copied (one only the system may set, say) is left behind: the
// file's bytes matter more than an attribute.
void CopyAttributes(Disk& disk, const std::string& from, int fd) {
  std::vector<std::string> names;
  if (disk.ListAttributes(from, &names) != 0) return;
  for (const std::string& name : names) {
    std::string value;
    if (disk.GetAttribute(from, name, &value) == 0) disk.SetAttribute(fd, name, value);
  }
}

}  // namespace

std::optional<ReplaceFailure> WriteTemporary(Disk& disk, const std::string& folder, std::string_view name,
                                             std::span<const unsigned char> bytes, const struct stat* keep,
                                             std::string* temp) {
  using Step = ReplaceFailure::Step;
  int fd = -1;
  // Only a name already taken is worth another try with a fresh tag; any other error ends the
  // loop, and errno still holds the reason.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    *temp = PathIn(folder, TemporaryNameFor(name));
    fd = disk.Open(*temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return ReplaceFailure{Step::kCreate, errno};
  // The error arrives by value, so closing and unlinking cannot change the reason reported.
  auto fail = [&](int err, bool open) {
    if (open) disk.Close(fd);
    disk.Unlink(*temp);
    return ReplaceFailure{Step::kWrite, err};
  };
  if (keep) {
    static const uid_t euid = ::geteuid();
    static const gid_t egid = ::getegid();
    // The results are ignored, since a refused owner change must not stop the save. Attributes
    // come last because a chmod after an ACL is set would alter the ACL's mask.
    if (keep->st_uid != euid || keep->st_gid != egid) disk.Fchown(fd, keep->st_uid, keep->st_gid);
    disk.Fchmod(fd, keep->st_mode & 0777);
    CopyAttributes(disk, PathIn(folder, name), fd);
  }
  size_t done = 0;
  // A write may take only part of the bytes: if 6 of 10 go out, the next call starts at offset 6
  // with 4 left.
  while (done < bytes.size()) {
    const ssize_t n = disk.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno, true);
    }
    // Without this, a write that makes no progress would loop forever; it is reported as a full
    // disk.
    if (n == 0) return fail(ENOSPC, true);
    done += static_cast<size_t>(n);
  }
  // The bytes must be on disk before the rename, or a crash could leave the file's name on
  // incomplete contents.
  if (disk.Fsync(fd) != 0) return fail(errno, true);
  // After a failed close the descriptor must not be closed again, hence false.
  if (disk.Close(fd) != 0) return fail(errno, false);
  return std::nullopt;
}

std::optional<ReplaceFailure> PutInPlace(Disk& disk, const std::string& temp, const std::string& folder,
                                         std::string_view name, int folder_fd) {
  // A temporary file from WriteTemporary lies in the same folder, so the rename swaps old for new
  // in a single step.
  if (disk.Rename(temp, PathIn(folder, name)) != 0) {
    const int err = errno;
    disk.Unlink(temp);
    return ReplaceFailure{ReplaceFailure::Step::kRename, err};
  }
  // A failure here undoes nothing: the rename has already happened and no temporary file remains.
  if (int err = SyncFolder(disk, folder, folder_fd)) return ReplaceFailure{ReplaceFailure::Step::kSyncFolder, err};
  return std::nullopt;
}

std::optional<ReplaceFailure> ReplaceFile(Disk& disk, const std::string& folder, std::string_view name,
                                          std::span<const unsigned char> bytes, const struct stat* keep,
                                          int folder_fd) {
  std::string temp;
  if (auto failed = WriteTemporary(disk, folder, name, bytes, keep, &temp)) return failed;
  return PutInPlace(disk, temp, folder, name, folder_fd);
}

}  // namespace kovex
