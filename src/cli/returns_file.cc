// Finding and reading the returns table.
#include "cli/returns_file.h"

#include <unistd.h>

#include "cli/whole_file.h"
#include "common/exit_status.h"

namespace kovex::cli {

namespace fs = std::filesystem;

// Finds, reads and parses the returns table, and hands it over with the words that name its
// source. A named file is used as given, with no fall back to the shipped one; without a name, the
// first readable file wins, beside the command and then in the share folder. `out` is set only
// once the parse has succeeded, so a failed load leaves it as it was.
Status LoadReturns(const fs::path& named, const fs::path& self_dir, const fs::path& share_subdir, LoadedReturns& out) {
  fs::path path = named;
  if (path.empty()) {
    for (const fs::path& p : {self_dir / kReturnsFileName, self_dir / share_subdir / kReturnsFileName})
      if (::access(p.c_str(), R_OK) == 0) {
        // Tidies the path's text alone: /a/bin/../share/t becomes /a/share/t, with no link
        // followed.
        path = p.lexically_normal();
        break;
      }
    if (path.empty())
      return Status::Error(kExitNoInput, std::string("cannot find the returns table ") + kReturnsFileName + " in " +
                                             self_dir.string() + " or " +
                                             (self_dir / share_subdir).lexically_normal().string() +
                                             "; name one with --returns FILE");
  }
  std::string text;
  if (Status read = ReadWholeFile(path, text); !read.ok())
    return Status::Error(kExitNoInput, "cannot read the returns table " + path.string() + ": " + read.error());
  odds::ReturnsRead read = odds::ParseReturns(text);
  if (read.error)
    return Status::Error(kExitDataError, path.string() + ":" + std::to_string(read.error->line) + ":" +
                                             std::to_string(read.error->column) + ": " + read.error->message);
  out.table = std::move(read.table);
  out.source = named.empty() ? kShippedReturnsSource : "the file " + named.string() + " (given with --returns)";
  return Status::Ok();
}

}  // namespace kovex::cli
