// Whole-record reads and safe whole-record writes of the data files.
#include "common/data_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/console.h"

namespace kovex {

namespace fs = std::filesystem;

Record DataStore::Read(std::string_view name, size_t length) const {
  Record rec(length, 0);
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) return rec;
  in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(length));
  return rec;
}

std::optional<std::string> DataStore::Write(std::string_view name, const Record& rec) const {
  fs::path target = PathOf(name);
  std::string temp_name = ".";  // built in steps: GCC 12 warns falsely on "." + string
  temp_name += name;
  temp_name += ".tmp";
  fs::path temp = dir_ / temp_name;
  auto fail = [&](const char* what, int err) {
    ::unlink(temp.c_str());
    return std::string("Could not ") + what + " " + std::string(name) + ": " + std::strerror(err);
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("write", errno);
  size_t done = 0;
  while (done < rec.size()) {
    ssize_t n = ::write(fd, rec.data() + done, rec.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return fail("write", err);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return fail("write", err);
  }
  if (::close(fd) != 0) return fail("write", errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("save", errno);
  return std::nullopt;
}

std::optional<std::string> DataStore::DeleteAllEndingIn(std::string_view suffix) const {
  std::error_code ec;
  std::optional<std::string> first_error;
  for (fs::directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    std::error_code type_ec;
    if (fs::is_directory(it->symlink_status(type_ec))) continue;
    if (::unlink(it->path().c_str()) != 0 && errno != ENOENT && !first_error)
      first_error = "Could not delete " + name + ": " + std::strerror(errno);
  }
  if (ec && !first_error) first_error = "Could not list the data folder: " + ec.message();
  return first_error;
}

void ShowFileError(Console& con, const std::string& error) {
  con.PrintLine();
  con.PrintLine("   *** " + error);
  con.PrintLine("   *** Your figures are kept in memory.");
  con.ReadReal("   Press Return to Continue:...... ");
}

bool WriteOrWarn(Console& con, const DataStore& store, std::string_view name, const Record& rec) {
  if (std::optional<std::string> err = store.Write(name, rec)) {
    ShowFileError(con, *err);
    return false;
  }
  return true;
}

}  // namespace kovex
