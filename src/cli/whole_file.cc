// Reading a file the user names whole.
#include "cli/whole_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace kovex::cli {

Status ReadWholeFile(const std::filesystem::path& path, std::string& text, bool* missing, size_t at_most) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    // errno is read straight after the failed stat, before another call can change it.
    if (missing) *missing = errno == ENOENT;
    return Status::Error(std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return Status::Error(S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status::Error(std::strerror(errno));
  text.clear();
  char buf[65536];
  while (in && text.size() <= at_most) {
    // Asking for one byte past the limit shows that a file is too long: with at_most 10 the text
    // can reach 11 bytes, which ends the loop.
    in.read(buf, static_cast<std::streamsize>(std::min(sizeof buf, at_most + 1 - text.size())));
    text.append(buf, static_cast<size_t>(in.gcount()));
  }
  // Reaching the end of the file sets eof and fail but not bad, so a short last read is no error.
  if (in.bad()) return Status::Error(std::strerror(errno));
  return Status::Ok();
}

}  // namespace kovex::cli
