// Standard input and output as the console, a file as the printer.
#include "common/std_device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/text.h"

namespace kovex {

namespace {
// Screen output kept past this is written at once, whatever comes next.
constexpr size_t kMostKeptOutput = 1 << 16;
// Input read at a time from a regular file.
constexpr size_t kFileBlock = 4096;

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
}
}  // namespace

std::string PrinterPathFromEnvironment() {
  const char* p = std::getenv("KOVEX_PRINTER");
  return p && *p ? p : "PRINTER.TXT";
}

StdDevice::StdDevice(std::string printer_path)
    : printer_path_(std::move(printer_path)),
      out_is_terminal_(::isatty(STDOUT_FILENO) == 1),
      in_is_terminal_(::isatty(STDIN_FILENO) == 1) {
  struct stat in_stat;
  in_is_file_ = !in_is_terminal_ && ::fstat(STDIN_FILENO, &in_stat) == 0 && S_ISREG(in_stat.st_mode);
  // At a terminal from the start, so that Ctrl-C before the first prompt
  // also ends the program as it does at a prompt.
  if (in_is_terminal_ && out_is_terminal_) editor_ = std::make_unique<LineEditor>();
}

void StdDevice::Write(std::string_view text) {
  out_ += text;
  if (out_.size() > kMostKeptOutput) Flush();
  size_t end = text.rfind('\n');
  if (end == std::string_view::npos) {
    line_so_far_ += text;
  } else {
    line_so_far_.assign(text.substr(end + 1));
  }
}

void StdDevice::Clear() {
  out_ += out_is_terminal_ ? "\x1b[H\x1b[2J" : "\f";
  line_so_far_.clear();
}

void StdDevice::Flush() {
  if (!out_.empty()) {
    WriteAll(STDOUT_FILENO, out_);
    out_.clear();
  }
  if (printer_.empty()) return;
  // One opening of the printer file for all the lines of a printout.
  bool written = false;
  int fd = ::open(printer_path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd >= 0) {
    WriteAll(fd, printer_);
    written = ::close(fd) == 0;
  }
  const int err = errno;
  printer_.clear();
  if (written || printer_warned_) return;
  printer_warned_ = true;
  std::string msg = "printer: cannot write " + printer_path_ + ": " + std::strerror(err) + "\n";
  WriteAll(STDERR_FILENO, msg);
}

void StdDevice::Finish() {
  Flush();
  if (in_is_file_ && in_at_ < in_.size())
    ::lseek(STDIN_FILENO, -static_cast<off_t>(in_.size() - in_at_), SEEK_CUR);
  in_.clear();
  in_at_ = 0;
}

bool StdDevice::Refill() {
  in_.erase(0, in_at_);
  in_at_ = 0;
  char block[kFileBlock];
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, block, in_is_file_ ? sizeof block : 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    in_.append(block, static_cast<size_t>(n));
    return true;
  }
}

std::optional<std::string> StdDevice::ReadLine() {
  Flush();
  if (editor_) {
    // The editor writes the prompt again from the start of the line.
    WriteAll(STDOUT_FILENO, "\r");
    std::optional<std::string> line = editor_->ReadLine(line_so_far_);
    line_so_far_.clear();
    return line;
  }
  std::string line;
  for (;;) {
    if (in_at_ == in_.size() && !Refill()) {
      if (line.empty()) return std::nullopt;
      break;  // a last line without its line end still counts
    }
    size_t end = in_.find('\n', in_at_);
    if (end == std::string::npos) {
      line.append(in_, in_at_);
      in_at_ = in_.size();
      continue;
    }
    line.append(in_, in_at_, end - in_at_);
    in_at_ = end + 1;
    break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!in_is_terminal_) {
    Write(Printable(line));  // a piped escape is not sent to the screen
    Write("\n");
  }
  line_so_far_.clear();
  return line;
}

void StdDevice::PrinterLine(std::string_view line) {
  printer_ += line;
  printer_ += '\n';
}

}  // namespace kovex
