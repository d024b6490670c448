// A file replaced whole, the safe way: the new bytes go into a temporary
// file of a fresh name beside it (created exclusively, never through a
// link), which is synced and closed, then renamed over the file, and the
// folder synced. Whatever happens part way (a full disk, a file size limit,
// a kill), the file stands whole, old or new; a temporary file left by a
// kill is the only trace.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/disk.h"

namespace kovex {

// The step a replacement failed at, and the system's reason (errno).
struct ReplaceFailure {
  enum class Step {
    kCreate,      // the temporary file could not be made
    kWrite,       // writing, syncing or closing it failed (it is removed)
    kRename,      // it could not be renamed over the file (it is removed)
    kSyncFolder,  // the new file stands, but the folder could not be synced
  };
  Step step;
  int error;
};

// Six letters or digits, fresh for every call.
std::string UniqueTag();

// ".NAME.XXXXXX.tmp" for a file NAME, XXXXXX a fresh UniqueTag; NAME is cut
// to its first 64 bytes, so that a long name still gives a name the file
// system takes.
std::string TemporaryNameFor(std::string_view name);

// Makes the temporary file for `name` in `folder` and writes `bytes` to it,
// synced and closed; `*temp` is then its path. `keep` is the status of the
// regular file being replaced, whose mode, extended attributes and ACL and
// (where the system allows) owner the new file takes; null for a new file,
// which is made 0600.
std::optional<ReplaceFailure> WriteTemporary(Disk& disk, const std::string& folder, std::string_view name,
                                             std::span<const unsigned char> bytes, const struct stat* keep,
                                             std::string* temp);

// Renames the temporary file over `folder`/`name` (removing it when that
// fails), then syncs the folder: through `folder_fd` when it is an open
// descriptor of it, else by opening it.
std::optional<ReplaceFailure> PutInPlace(Disk& disk, const std::string& temp, const std::string& folder,
                                         std::string_view name, int folder_fd = -1);

// WriteTemporary, then PutInPlace.
std::optional<ReplaceFailure> ReplaceFile(Disk& disk, const std::string& folder, std::string_view name,
                                          std::span<const unsigned char> bytes, const struct stat* keep,
                                          int folder_fd = -1);

// Syncs the folder (through `folder_fd` when it is open, else by opening
// it); returns 0, or the errno of the failure. A file system that cannot
// sync a folder (EINVAL) counts as synced.
int SyncFolder(Disk& disk, const std::string& folder, int folder_fd = -1);

}  // namespace kovex
