// Taking snapshots of the data folder.
#include "history/snapshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <set>

#include "common/clock.h"
#include "common/data_store.h"
#include "common/shared_files.h"
#include "history/history_db.h"

namespace kovex::history {

namespace fs = std::filesystem;

bool IsSnapshotName(std::string_view n) {
  // The length test turns away a bare ".DAT", whose empty stem would pass the loop below.
  if (n.size() <= 4 || !n.ends_with(".DAT")) return false;
  for (char c : n.substr(0, n.size() - 4))
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// An entry that is no data file is skipped, but a listing or read failure gives up the whole
// result: a partial map would look as if the files it lacks had been deleted.
std::optional<FolderFiles> ReadDataFiles(const fs::path& folder, std::vector<std::string>* warnings) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    warnings->push_back("cannot list " + folder.string() + ": " + ec.message());
    return std::nullopt;
  }
  DataStore store(folder);
  FolderFiles files;
  // When increment fails it sets ec and makes the iterator the end iterator, so the loop just
  // stops; the check after it tells that from a complete listing.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsSnapshotName(name)) continue;
    struct stat st;
    // lstat looks at the entry itself, so a link shows up as a link and not as the file it points
    // to.
    if (::lstat(it->path().c_str(), &st) != 0) continue;  // gone meanwhile
    if (!S_ISREG(st.st_mode)) {
      warnings->push_back(name + " is not a regular file; left out of the history");
      continue;
    }
    // Tested before reading, so an oversized file is not loaded. 65536 bytes still pass; 65537 do
    // not.
    if (static_cast<size_t>(st.st_size) > kLargestDataFile) {
      warnings->push_back(name + " is too long for a data file; left out of the history");
      continue;
    }
    ReadResult r = store.ReadWholeFile(name);
    // The file can also vanish between lstat and the read, which is treated the same way as above,
    // without a warning.
    if (r.status == ReadStatus::kNotFound) continue;
    if (r.status != ReadStatus::kOkay) {
      warnings->push_back(r.error);
      return std::nullopt;
    }
    files[name] = std::move(r.record);
  }
  if (ec) {
    warnings->push_back("cannot list " + folder.string() + ": " + ec.message());
    return std::nullopt;
  }
  return files;
}

namespace {

// Returns a pointer into the map, valid while the entry stays there. Null means no such file,
// which is different from an empty one.
const Record* Find(const FolderFiles& files, const std::string& name) {
  auto it = files.find(name);
  return it == files.end() ? nullptr : &it->second;
}

// The module a module file belongs to: the number its name ends in
// (KVXA2.DAT: 2), or 0.
int ModuleOfFile(const std::string& name) {
  if (!name.starts_with("KVX")) return 0;
  std::string stem = name.substr(0, name.size() - 4);
  // Finds where the trailing digits start: in "KVXA2" the last non-digit is at 3, so they start at
  // 4 and give 2. A stem without trailing digits gives its own length, hence 0 below.
  size_t digits = stem.find_last_not_of("0123456789") + 1;
  if (digits >= stem.size()) return 0;
  return std::stoi(stem.substr(digits));
}

// A missing record, or the part beyond a short one's end, reads as zero bytes. A new file whose
// field is all zeros therefore shows no difference, while one holding spaces does.
bool FieldDiffers(const FieldDescription& f, const Record* a, const Record* b) {
  for (size_t i = f.offset; i < f.offset + f.width; ++i) {
    uint8_t x = a && i < a->size() ? (*a)[i] : 0, y = b && i < b->size() ? (*b)[i] : 0;
    if (x != y) return true;
  }
  return false;
}

}  // namespace

std::string ChangedModules(const FolderFiles& before, const FolderFiles& after) {
  // Names from both sides are gathered, so files that were created or deleted count as well as
  // altered ones.
  std::set<std::string> names;
  for (const auto& [n, _] : before) names.insert(n);
  for (const auto& [n, _] : after) names.insert(n);
  // The set puts the numbers in ascending order and keeps a module once, however many of its files
  // changed.
  std::set<int> modules;
  for (const std::string& name : names) {
    const Record* a = Find(before, name);
    const Record* b = Find(after, name);
    if (a && b && *a == *b) continue;
    if (int m = ModuleOfFile(name); m != 0) modules.insert(m);
    // The economic assumptions (module 4) live in the shared files.
    for (const FileDescription* d : {&Gen1FileDescription(), &Gen2FileDescription()}) {
      if (d->file != name) continue;
      // Shared file names do not start with "KVX", so ModuleOfFile gives 0 for them. Only fields
      // with an "F(" code count; a change elsewhere in the record adds no module.
      for (const FieldDescription& f : d->fields)
        if (f.code.starts_with("F(") && FieldDiffers(f, a, b)) modules.insert(4);
    }
  }
  std::string text;
  for (int m : modules) {
    if (!text.empty()) text += ' ';
    text += std::to_string(m);
  }
  return text;
}

// An empty `taken` means either that nothing needed keeping or that it failed; in the second case
// a warning ends in "no snapshot was taken".
SnapshotResult TakeSnapshot(const fs::path& folder, std::string_view reason, bool even_empty) {
  SnapshotResult result;
  std::optional<FolderFiles> files = ReadDataFiles(folder, &result.warnings);
  if (!files) {
    result.warnings.push_back("no snapshot was taken");
    return result;
  }
  // A folder without data files has nothing to keep (and nothing a restore
  // would want back).
  if (files->empty() && !even_empty) return result;
  std::string error;
  // An empty folder gets here only with even_empty, and then may use an existing history but not
  // create one. If there is none, Open returns null with an empty error and no warning follows.
  std::unique_ptr<HistoryDb> db = HistoryDb::Open(folder, !files->empty(), &error);
  if (!db) {
    if (!error.empty()) result.warnings.push_back(error + "; no snapshot was taken");
    return result;
  }
  FolderFiles last;
  std::optional<int64_t> latest = db->Latest(&error);
  // Latest returns nullopt both for an empty history and for a failure, so the error text has to
  // decide.
  if (!error.empty()) {
    result.warnings.push_back((folder / kHistoryFile).string() + ": " + error + "; no snapshot was taken");
    return result;
  }
  if (latest) {
    std::optional<FolderFiles> held = db->Files(*latest, &error);
    if (!held) {
      result.warnings.push_back((folder / kHistoryFile).string() + ": " + error + "; no snapshot was taken");
      return result;
    }
    last = std::move(*held);
  }
  // `last` is also empty when there is no snapshot yet; without testing `latest`, an empty folder
  // would seem unchanged against a history that holds nothing.
  if (latest && last == *files) return result;
  Snapshot s;
  s.taken = DateTimeText(PlannerNow());
  s.reason = reason;
  // For the first snapshot `last` is empty, so the modules of all the files present are listed.
  s.modules = ChangedModules(last, *files);
  s.figures = WorkOutKeyFigures(*files);
  result.taken = db->Add(s, *files, &error);
  if (!result.taken)
    result.warnings.push_back((folder / kHistoryFile).string() + ": " + error + "; no snapshot was taken");
  return result;
}

void SnapshotForProgram(const char* program, std::string_view reason) {
  // The loop keeps the returned result alive while it reads the warnings. The outcome is only
  // printed, so the calling program carries on either way.
  for (const std::string& w : TakeSnapshot(".", reason).warnings) std::cerr << program << ": history: " << w << "\n";
}

}  // namespace kovex::history
