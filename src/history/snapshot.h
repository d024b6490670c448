// Snapshots of a data folder's data files into its history database: the
// bytes of every *.DAT file (not OPNS.CTR, which every hand-over rewrites),
// taken when they differ from the latest snapshot's. The caller holds the
// session lock, so no save is under way meanwhile.
//
// A history that cannot be kept (a damaged, locked, read-only or unmakeable
// history.db) never stops the work it goes with: the reason comes back as
// a warning, and the data files are never touched here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/key_figures.h"

namespace kovex::history {

// A data file of the folder is at most this long; a longer one is none of
// the planner's and is left out of a snapshot.
inline constexpr size_t kLargestDataFile = 64 * 1024;

// True for the names of the files a snapshot holds: one or more capital
// letters or digits, then ".DAT".
bool IsSnapshotName(std::string_view name);

// The folder's data files as they stand. Files that are not regular files
// (links included) or are too long are left out, each with a warning.
// Returns nullopt with a warning when the folder cannot be listed or a file
// cannot be read.
std::optional<FolderFiles> ReadDataFiles(const std::filesystem::path& folder, std::vector<std::string>* warnings);

// The modules whose figures differ between two states of the folder, in
// order ("2 3 6"): a module file's module, and 4 for the economic
// assumptions in the shared files.
std::string ChangedModules(const FolderFiles& before, const FolderFiles& after);

struct SnapshotResult {
  std::optional<int64_t> taken;  // the new snapshot's number
  std::vector<std::string> warnings;
};

// Takes a snapshot of `folder` for `reason` when it holds data files and
// they differ from the latest snapshot's. The database is created only when
// there is something to keep. With `even_empty`, a folder without data
// files is kept too when there is a history (so that a restore into it can
// be undone).
SnapshotResult TakeSnapshot(const std::filesystem::path& folder, std::string_view reason, bool even_empty = false);

// The same for a planner program at a session's start, or for KOVEXM just
// before the erasure: warnings go to standard error after "PROGRAM: ".
void SnapshotForProgram(const char* program, std::string_view reason);

}  // namespace kovex::history
