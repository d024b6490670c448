// kovex export and kovex import.
#include "cli/transfer_commands.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "cli/export.h"
#include "cli/data_files.h"
#include "cli/history_commands.h"
#include "cli/import.h"
#include "cli/unfinished_import.h"
#include "cli/whole_file.h"
#include "common/data_store.h"
#include "common/exit_status.h"
#include "common/output_file.h"
#include "common/shared_files.h"
#include "history/snapshot.h"
#include "plan/derived_figures.h"
#include "common/session_lock.h"

namespace kovex::cli {

namespace fs = std::filesystem;

// Reads the whole folder and builds the whole text before WriteOutput is called, so a file that
// cannot be read ends the command with nothing exported. Notes and errors go to ctx.err and so
// stay out of an export sent to standard output.
int RunExport(Context& ctx, const ExportOptions& o) {
  DataStore store(ctx.data);
  if (int status = StopAtUnfinishedImport(ctx, store, "export"); status != kExitOk) return status;
  std::vector<DataFile> files;
  if (Status read = ReadDataFolder(store, files); !read.ok()) {
    ctx.err << "kovex export: " << read.error() << "\n";
    return kExitIoError;
  }
  // A damaged file goes out exactly as it stands, and is said to be so.
  for (const DataFile& f : files)
    if (std::string note = f.LengthNote(); !note.empty())
      ctx.err << "kovex export: " << note << "; exported as it stands\n";
  // Only "csv" is told apart here: with any other format the text is JSON, so a wrong name has to
  // be turned away before this call.
  std::string text = o.format == "csv" ? ExportCsv(files) : ExportJsonText(files);
  const std::string output = o.output.empty() ? "-" : o.output;
  if (Status s = WriteOutput(ctx.cwd, output, text, OutputNaming::kNamedByUser, ctx.out); !s.ok()) {
    ctx.err << "kovex export: " << s.error() << "\n";
    return s.exit_status();
  }
  return 0;
}

// The document is read and parsed before the lock is asked for, so a faulty one is reported even
// while a planner is at work. WriteAllOrNothing comes last, with every record it needs, recomputed
// ones included, already in `files`.
int RunImport(Context& ctx, const std::string& file, bool recompute) {
  fs::path path = ctx.cwd / file;
  std::string text;
  if (Status read = ReadWholeFile(path, text, nullptr, kMaxImportBytes); !read.ok()) {
    ctx.err << "kovex import: cannot read " << path.string() << ": " << read.error() << "\n";
    return kExitNoInput;
  }
  std::vector<DataFile> files;
  std::vector<std::string> problems = ParseImport(text, files);
  if (!problems.empty()) {
    for (const std::string& p : problems) ctx.err << "kovex import: " << p << "\n";
    ctx.err << "kovex import: nothing was written\n";
    return kExitDataError;
  }
  // No planner may be at work on the folder while its files are replaced.
  SessionLock lock = SessionLock::Acquire(ctx.data.string(), SessionLock::PassOn::kNo);
  if (lock.status() == SessionLock::Status::kInUse) {
    ctx.err << "kovex import: " << InUseMessage(ctx.data.string()) << "\n";
    ctx.err << "kovex import: nothing was written\n";
    return kExitTempFail;
  }
  // The shared files' figures as the module files give them, in the folder
  // as the import leaves it.
  std::vector<std::string> warnings;
  std::optional<FolderFiles> now = history::ReadDataFiles(ctx.data, &warnings);
  PlanFiles after{now.value_or(FolderFiles{})};
  for (const DataFile& f : files) after.files[std::string(f.description->file)] = f.Bytes();
  std::vector<DerivedChange> derived;
  // `after` stays as the import alone would leave the folder; the loop below compares it with
  // `worked_out` to find the files that need new bytes.
  PlanFiles worked_out = WorkOutDerivedFigures(after, &derived);
  for (const DerivedChange& d : derived)
    ctx.err << "kovex import: " << d.file << " " << d.field << ": " << RealText(d.stored) << " in the document, "
            << RealText(d.worked_out) << " from the module files" << (recompute ? "; worked out" : "") << "\n";
  if (!derived.empty() && !recompute) ctx.err << "kovex import: kovex import --recompute works them out\n";
  if (recompute)
    for (const char* name : {kGen1File.name, kGen2File.name, kGen3File.name}) {
      // A shared file that is absent from the result, or comes out byte for byte the same, is left
      // alone and adds nothing to the write.
      auto it = worked_out.files.find(name);
      if (it == worked_out.files.end() || after.files[name] == it->second) continue;
      bool held = false;
      for (DataFile& f : files)
        if (f.description->file == name) {
          // The document already carries this file, so its entry is changed in place; a second
          // entry would put the same file in the write twice.
          held = true;
          f.record = it->second;
          f.record.resize(f.description->length);
        }
      // A document without this file still gets it written when its figures change, for example
      // one holding only module files.
      if (!held) files.push_back({FindDataFile(name), it->second});
    }
  SnapshotBeforeChange(ctx, "import");
  DataStore store(ctx.data);
  if (int status = FinishUnfinishedImport(ctx, store, "import"); status != kExitOk) return status;
  if (Status written = WriteAllOrNothing(store, files); !written.ok()) {
    ctx.err << "kovex import: " << written.error() << "\n";
    return kExitIoError;
  }
  return 0;
}

}  // namespace kovex::cli
