// Writing a command's output file whole, or to standard output.
#include "common/output_file.h"

#include <cerrno>
#include <cstring>
#include <span>

#include "common/replace_file.h"

namespace kovex {

namespace fs = std::filesystem;

namespace {

// Why a file of this type cannot be an output.
const char* Refusal(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a FIFO; name a regular file, - or /dev/null";
  if (S_ISSOCK(mode)) return "it is a socket; name a regular file, - or /dev/null";
  return "it is a device; name a regular file, - or /dev/null";
}

// How standard output stands, `err` the errno of the call just made on it.
Status StreamStatus(const std::ostream& out, int err) {
  if (out) return Status::Ok();
  return Status::Error(kExitIoError, std::string("cannot write standard output: ") +
                                                (err != 0 ? std::strerror(err) : "the write failed"));
}

}  // namespace

Status FlushStandardOutput(std::ostream& out) {
  errno = 0;
  out.flush();
  return StreamStatus(out, errno);
}

bool IsStandardOutput(const std::string& name) { return name == "-" || name == "/dev/stdout"; }

Status WriteOutput(const fs::path& cwd, const std::string& name, std::string_view bytes, OutputNaming naming,
                         std::ostream& standard_output, Disk& disk) {
  if (IsStandardOutput(name)) {
    errno = 0;
    standard_output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!standard_output) return StreamStatus(standard_output, errno);
    return FlushStandardOutput(standard_output);
  }
  if (name == "/dev/null") return Status::Ok();

  const fs::path path = cwd.empty() ? fs::path(name) : cwd / name;
  const std::string shown = path.string();
  auto failed = [&](int status, const std::string& reason) {
    return Status::Error(status, "cannot write " + shown + ": " + reason);
  };
  struct stat st;
  bool replacing = false;
  if (disk.Lstat(shown, &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      // Replaced by the rename, never written through; what a link the user
      // names leads to is only looked at, so that a FIFO or a device there is
      // refused rather than replaced.
      struct stat target;
      if (naming == OutputNaming::kNamedByUser && disk.Stat(shown, &target) == 0 && !S_ISREG(target.st_mode) &&
          !S_ISDIR(target.st_mode))
        return failed(kExitCannotCreate, Refusal(target.st_mode));
    } else if (!S_ISREG(st.st_mode)) {
      return failed(kExitCannotCreate, Refusal(st.st_mode));
    } else {
      replacing = true;
    }
  } else if (errno != ENOENT) {
    return failed(kExitCannotCreate, std::strerror(errno));
  }

  const fs::path parent = path.parent_path();
  const std::string folder = parent.empty() ? "." : parent.string();
  const std::string file = path.filename().string();
  const auto data = std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (auto f = ReplaceFile(disk, folder, file, data, replacing ? &st : nullptr)) {
    switch (f->step) {
      case ReplaceFailure::Step::kCreate:
      case ReplaceFailure::Step::kRename:
        return failed(kExitCannotCreate, std::strerror(f->error));
      case ReplaceFailure::Step::kWrite:
        return failed(kExitIoError, std::strerror(f->error));
      case ReplaceFailure::Step::kSyncFolder:
        return Status::Error(kExitIoError, "cannot sync the folder of " + shown + ": " +
                                                      std::strerror(f->error));
    }
  }
  return Status::Ok();
}

}  // namespace kovex
