// The data files of the data folder: one fixed-length record each, read
// whole and written whole through a fresh temporary file renamed into place.
//
// Only a file that does not exist reads as zeros. A file that exists but
// cannot be read (no permission, a folder, a FIFO, a read error) reads as
// zeros too, but is reported with its name and reason, and nothing is saved
// over it by this store afterwards, so the household's figures in it (and the
// fields other programs keep there) are never replaced by zeros.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/disk.h"
#include "common/fields.h"
#include "common/status.h"

namespace kovex {

class Console;

// The journal of an import (or any change of several files) under way, in
// the data folder.
inline constexpr std::string_view kImportJournal = "IMPORT.JNL";

// One file of the data folder as a change leaves it: these bytes, or
// removed (nullopt).
struct FileChange {
  std::string name;
  std::optional<Record> bytes;
};

enum class ReadStatus { kOkay, kNotFound, kOtherError };

struct ReadResult {
  ReadStatus status = ReadStatus::kOkay;
  // Exactly the length asked for: zero-filled where the file is shorter, all
  // zeros unless the status is kOkay.
  Record record;
  // For kOtherError: "Could not read NAME: reason".
  std::string error;
};

class DataStore {
 public:
  explicit DataStore(std::filesystem::path dir, Disk& disk = RealDisk::Instance())
      : dir_(std::move(dir)), disk_(disk) {}

  // Record 1 of the file, exactly `length` bytes, and how the read went. A
  // failed read (other than a missing file) is given to the read error
  // handler the first time it happens for that file, and the store keeps
  // the file from being saved over from then on.
  ReadResult ReadFile(std::string_view name, size_t length);
  // The record alone (zeros where ReadFile could not read it).
  Record Read(std::string_view name, size_t length) { return ReadFile(name, length).record; }
  // The same for one of the family's data files, at its record length.
  ReadResult ReadFile(const RecordFile& file) { return ReadFile(file.name, file.length); }
  Record Read(const RecordFile& file) { return Read(file.name, file.length); }
  // The whole file as it stands, whatever its length (empty unless the
  // status is kOkay), with the same reporting as ReadFile.
  ReadResult ReadWholeFile(std::string_view name);

  // Writes the record as the whole file: into a new temporary file of a
  // fresh name (never an existing file or link), synced, closed and renamed
  // over the file, then the folder synced. A replaced file keeps its mode
  // and, where the system allows, its owner; a new file is created 0600. A
  // file that holds exactly these bytes already (it is read and compared
  // first) is left as it is, and that is a success.
  // A failure's error text names the file and the reason. A file that could
  // not be read is never written.
  Status Write(std::string_view name, const Record& rec);

  // Deletes the one file (a missing file is no error); a failure's error
  // text names the file and the reason.
  Status Remove(std::string_view name);

  // Deletes every file whose name ends in `suffix` (".DAT"); a failure's
  // error text is that of the first file that could not be deleted.
  Status DeleteAllEndingIn(std::string_view suffix);

  // Makes every change (a file written whole, or removed), all or nothing,
  // even across a kill: every new file is first written to its temporary
  // file and synced, then the import journal (kImportJournal) names them
  // all and the files to remove, then each is renamed into place (or
  // removed), the folder synced and the journal removed. Whoever next finds
  // the journal finishes it (FinishImport). When a rename, a removal or the
  // folder's sync fails, every file already changed is put back, and the
  // error text says what the folder holds then. A file that already holds
  // its bytes (or is already missing) is left as it is.
  Status WriteAllOrNothing(const std::vector<FileChange>& changes);

  // True when an import was cut short: its journal stands in the folder.
  bool ImportUnfinished();
  // Finishes an import cut short: every temporary file its journal names
  // that is still there is renamed into place, every file it removes that
  // is still there removed, then the journal removed;
  // `note` says which were ("finished the import that was cut short:
  // KVXA2.DAT GEN1.DAT"), empty when none. Nothing to do is a success. A
  // journal that is not whole or names other files is removed, and that is
  // a failure. Run while the session lock is held, before RemoveLeftovers
  // (which would remove the new bytes) and before anything is read.
  Status FinishImport(std::string* note);

  // Removes the temporary files that saves killed part way left behind
  // (only names this store makes for its own data files). Run at the start
  // of a session, while its lock is held, so no save of it is under way.
  void RemoveLeftovers();

  // An open descriptor of the data folder (the session lock's) that saves
  // sync instead of opening the folder each time; -1 for none. It must stay
  // open while the store is used.
  void UseFolderDescriptor(int fd) { folder_fd_ = fd; }

  // Called with the error text of every file that failed to read, once per
  // file (the programs show it on the screen).
  void SetReadErrorHandler(std::function<void(const std::string&)> handler) { on_read_error_ = std::move(handler); }

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path PathOf(std::string_view name) const { return dir_ / std::string(name); }

  // True for the names of this store's temporary files: "." + a data file
  // name (OPNS.CTR or NAME.DAT, or the import journal) + "." + six letters
  // or digits + ".tmp", and the older fixed form without the six.
  static bool IsTemporaryName(std::string_view name);

 private:
  // A failure's error text is the reason alone.
  Status SyncFolder();
  // True when the regular file at `path` holds exactly `rec`. Sets *st to the
  // file's status and *regular to whether it is a regular file (a link is
  // never followed).
  bool HoldsAlready(const std::string& path, const Record& rec, struct stat* st, bool* regular) const;
  // ReadFile for `length` bytes, or for the whole file when it is nullopt.
  ReadResult ReadUpTo(std::string_view name, std::optional<size_t> length);
  // Removes the import journal and syncs the folder.
  Status RemoveJournal();

  std::filesystem::path dir_;
  Disk& disk_;
  int folder_fd_ = -1;
  std::function<void(const std::string&)> on_read_error_;
  // Files that could not be read in this run, with the reason.
  std::map<std::string, std::string, std::less<>> unreadable_;
};

// Writes the record; on failure shows the reason on the screen and waits for
// Return, so that nothing failed is taken as saved. True when saved.
[[nodiscard]] bool WriteOrWarn(Console& con, DataStore& store, std::string_view name, const Record& rec);

// Shows a failed save (file error text) on the screen and waits for Return.
void ShowFileError(Console& con, const std::string& error);

// Shows a failed write after which the program stops, and waits for Return.
void ShowStopError(Console& con, const std::string& error);

// Shows a file that could not be read on the screen and waits for Return.
void ShowReadError(Console& con, const std::string& error);

}  // namespace kovex
