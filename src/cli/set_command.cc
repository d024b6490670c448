// kovex set and kovex edit.
#include "cli/set_command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "cli/export.h"
#include "cli/field_assignment.h"
#include "cli/history_commands.h"
#include "cli/import.h"
#include "cli/whole_file.h"
#include "common/data_store.h"
#include "common/exit_status.h"
#include "common/session_lock.h"
#include "plan/derived_figures.h"

namespace kovex::cli {

namespace fs = std::filesystem;

// Changes the plan's data files, by CODE=VALUE assignments or by an edit of the whole export. Both
// commands take the session lock, read the files as they stand, change a copy, and pass old and
// new to ReplaceDataFiles once WorkOutDerivedFigures has run over the copy. The lock lasts until
// the command returns, so an edit holds it while the editor is open. The assignments are all read
// before the lock is taken, so that each bad one is reported and a single one stops the whole set.
int RunSet(Context& ctx, const SetOptions& o) {
  std::vector<FieldAssignment> assignments;
  bool usage = false, data = false;
  for (const std::string& text : o.assignments) {
    AssignmentReading r = ReadAssignment(text);
    if (r.assignment) {
      assignments.push_back(std::move(*r.assignment));
      continue;
    }
    ctx.err << "kovex set: " << r.error << "\n";
    (r.usage_error ? usage : data) = true;
  }
  if (usage || data) {
    ctx.err << "kovex set: nothing was written\n";
    // When both kinds of error turned up, the usage status wins.
    return usage ? kExitUsage : kExitDataError;
  }
  int locked = kExitOk;
  std::optional<SessionLock> lock = LockForWriting(ctx, "set", &locked);
  if (!lock) return locked;
  std::optional<FolderFiles> now = DataFilesNow(ctx, "set");
  if (!now) return kExitIoError;
  FolderFiles after = *now;
  // Works on `after`, not `now`, so a second assignment to the same file builds on the first. A
  // file the folder lacks is passed as nullopt.
  for (const FieldAssignment& a : assignments) {
    const std::string file(a.file->file);
    auto it = after.find(file);
    after[file] = Assign(a, it == after.end() ? std::nullopt : std::optional<Record>(it->second));
  }
  return ReplaceDataFiles(ctx, "set", *lock, *now, WorkOutDerivedFigures(PlanFiles{after}).files);
}

namespace {

// Runs the editor on `path` as the shell runs a command line (the
// variable may hold options, "code --wait"); the path is passed as an
// argument, never as part of the command text. Returns its exit status.
int RunEditor(const std::string& editor, const std::string& path) {
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // The shell takes the argument after the script as $0 and the path as $1. With "code --wait"
    // the script is: code --wait "$1", and the quotes keep a path with spaces in one piece.
    const std::string script = editor + " \"$1\"";
    ::execl("/bin/sh", "sh", "-c", script.c_str(), "kovex-edit", path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // An editor killed by a signal gives 128 plus its number, as a shell does: signal 15 gives 143,
  // which the caller treats as a failure.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string EditorOf(const Context& ctx) {
  for (const char* name : {"VISUAL", "EDITOR"})
    if (std::optional<std::string> v = ctx.env(name); v && !v->empty()) return *v;
  return "vi";
}

// The document without the problem lines put at its top.
std::string WithoutProblemLines(const std::string& text) {
  // Each turn skips one line that starts with //. At the very end of the text the comparison finds
  // nothing and the loop stops, so a text of such lines alone comes back empty.
  size_t at = 0;
  while (text.compare(at, 2, "//") == 0) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) return {};
    at = end + 1;
  }
  return text.substr(at);
}

Status WriteTemporary(const std::string& path, const std::string& text) {
  // There is no O_CREAT, so the file must exist already; a symbolic link at the path is refused.
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return Status::Error(path + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Kept before close, which may change errno.
      int err = errno;
      ::close(fd);
      return Status::Error(path + ": " + std::strerror(err));
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) return Status::Error(path + ": " + std::strerror(errno));
  return Status::Ok();
}

}  // namespace

int RunEdit(Context& ctx) {
  int locked = kExitOk;
  std::optional<SessionLock> lock = LockForWriting(ctx, "edit", &locked);
  if (!lock) return locked;
  std::optional<FolderFiles> now = DataFilesNow(ctx, "edit");
  if (!now) return kExitIoError;
  DataStore store(ctx.data);
  std::vector<DataFile> exported;
  if (Status read = ReadDataFolder(store, exported); !read.ok()) {
    ctx.err << "kovex edit: " << read.error() << "\n";
    return kExitIoError;
  }
  const std::string original = ExportJsonText(exported);

  // A private temporary file (mode 0600), removed however the edit ends.
  std::optional<std::string> tmpdir = ctx.env("TMPDIR");
  std::string path = (tmpdir && !tmpdir->empty() ? *tmpdir : std::string("/tmp")) + "/kovex-edit-XXXXXX.json";
  // The 5 is the length of ".json", the ending after the Xs. mkstemps writes the real name into
  // `path` itself.
  int fd = ::mkstemps(path.data(), 5);
  if (fd < 0) {
    ctx.err << "kovex edit: cannot make a temporary file in " << fs::path(path).parent_path().string() << ": "
            << std::strerror(errno) << "\n";
    return kExitCannotCreate;
  }
  ::close(fd);
  struct Remover {
    std::string path;
    ~Remover() { ::unlink(path.c_str()); }
  } remover{path};

  std::string shown = original;  // the document as the editor was given it, problems left out
  bool had_problems = false;
  std::string with_problems = original;
  while (true) {
    if (Status w = WriteTemporary(path, with_problems); !w.ok()) {
      ctx.err << "kovex edit: " << w.error() << "\n";
      return kExitCannotCreate;
    }
    const int status = RunEditor(EditorOf(ctx), path);
    if (status != 0) {
      ctx.err << "kovex edit: the editor ended with status " << status << "; nothing was written\n";
      return kExitDataError;
    }
    std::string text;
    if (Status r = ReadWholeFile(path, text, nullptr, kMaxImportBytes); !r.ok()) {
      ctx.err << "kovex edit: cannot read " << path << " back: " << r.error() << "; nothing was written\n";
      return kExitIoError;
    }
    text = WithoutProblemLines(text);
    // Both sides are without problem lines, so deleting only those lines still counts as
    // unchanged.
    if (text == shown) {
      if (had_problems) {
        ctx.err << "kovex edit: the document still has problems; nothing was written\n";
        return kExitDataError;
      }
      ctx.err << "kovex edit: unchanged; nothing was written\n";
      return kExitOk;
    }
    std::vector<DataFile> files;
    std::vector<std::string> problems = ParseImport(text, files);
    if (problems.empty()) {
      FolderFiles after = *now;
      // Only files the document yields are replaced; the others keep the bytes they had in `now`.
      for (const DataFile& f : files) after[std::string(f.description->file)] = f.Bytes();
      return ReplaceDataFiles(ctx, "edit", *lock, *now, WorkOutDerivedFigures(PlanFiles{after}).files);
    }
    had_problems = true;
    // The next round is compared with this text, not with the first export, so closing the editor
    // again without a change ends the loop.
    shown = text;
    with_problems.clear();
    // A line break inside a problem would leave its tail without //, and WithoutProblemLines would
    // keep that tail as part of the document.
    for (std::string p : problems) {
      // One line each, whatever the document's names hold.
      for (char& c : p)
        if (c == '\n' || c == '\r') c = ' ';
      with_problems += "// " + p + "\n";
    }
    with_problems += text;
  }
}

}  // namespace kovex::cli
