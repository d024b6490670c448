// The subcommands on the data folder's history (history.db): the list of
// snapshots with their key figures, what changed between two of them, and
// the snapshot taken before a planner session starts.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/chart.h"
#include "cli/cli.h"
#include "common/session_lock.h"
#include "history/history_db.h"

namespace kovex::cli {

struct HistoryOptions {
  std::string keep;  // empty: keep every snapshot
  bool csv = false;
  bool json = false;
  std::string svg;   // the chart's file; empty for none
};

// kovex history [--keep N] [--csv | --json] [--svg FILE].
int RunHistory(Context& ctx, const HistoryOptions& o);

struct DiffOptions {
  std::string from;  // a snapshot number
  std::string to;    // a snapshot number; empty: the folder as it stands
};

// kovex diff A [B].
int RunDiff(Context& ctx, const DiffOptions& o);

struct RestoreOptions {
  std::string snapshot;  // its number
};

// kovex restore N: the data files back to snapshot N, byte for byte (files
// it does not hold removed), all or nothing, under the session lock, after a
// snapshot of the present state. Writes what changed, as kovex diff would.
int RunRestore(Context& ctx, const RestoreOptions& o);

// The session lock for a command that writes, with an import cut short
// finished first; nullopt, after saying why, with the command's exit status
// in *status: 75 when another session holds the folder, 74 when the import
// cannot be finished.
std::optional<SessionLock> LockForWriting(Context& ctx, const char* command, int* status);

// The data files as they stand; nullopt after saying why not.
std::optional<FolderFiles> DataFilesNow(Context& ctx, const char* command);

// Makes the data folder hold `after` in place of `now` (files `after` does
// not hold removed), all or nothing, under `lock`, after a snapshot; lists
// what changed as diff does. Writes nothing when nothing differs. Returns
// the exit status.
int ReplaceDataFiles(Context& ctx, const char* command, SessionLock& lock, const FolderFiles& now,
                     const FolderFiles& after);

// Before a command changes the data files (under the session lock it
// holds): a snapshot of them, warnings after "kovex COMMAND: history: ".
void SnapshotBeforeChange(Context& ctx, const char* command);

// Before the planner starts on `data`: under the session lock, a snapshot
// when the data files differ from the latest one. Returns 0, or
// kExitTempFail (with the message) when another session holds the folder.
int SnapshotBeforeSession(const std::filesystem::path& data, std::ostream& err);

// The history's lines for an 80-column screen, CSV (a header row, then a
// row per snapshot) and JSON (an array of objects with the CSV's keys; an
// absent figure is null).
std::string HistoryTable(const std::vector<history::Snapshot>& all);
std::string HistoryCsv(const std::vector<history::Snapshot>& all);
std::string HistoryJson(const std::vector<history::Snapshot>& all);
// The chart of net worth and the retirement savings, snapshot by snapshot.
std::string HistoryChart(const std::vector<history::Snapshot>& all);
// The same chart as its description, for a renderer other than SVG.
chart::Chart HistoryChartOf(const std::vector<history::Snapshot>& all);

// One line per figure that differs between two states of the folder: file,
// item code, name (as the export names them), old and new value.
std::vector<std::string> DiffLines(const FolderFiles& from, const FolderFiles& to);

}  // namespace kovex::cli
