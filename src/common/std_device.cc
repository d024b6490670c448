// Standard input and output as the console, a file as the printer.
#include "common/std_device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kovex {

namespace {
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
  // At a terminal from the start, so that Ctrl-C before the first prompt
  // also ends the program as it does at a prompt.
  if (in_is_terminal_ && out_is_terminal_) editor_ = std::make_unique<LineEditor>();
}

void StdDevice::Write(std::string_view text) {
  WriteAll(STDOUT_FILENO, text);
  size_t end = text.rfind('\n');
  if (end == std::string_view::npos) {
    line_so_far_ += text;
  } else {
    line_so_far_.assign(text.substr(end + 1));
  }
}

void StdDevice::Clear() {
  WriteAll(STDOUT_FILENO, out_is_terminal_ ? "\x1b[H\x1b[2J" : "\f");
  line_so_far_.clear();
}

std::optional<std::string> StdDevice::ReadLine() {
  if (editor_) {
    // The editor writes the prompt again from the start of the line.
    WriteAll(STDOUT_FILENO, "\r");
    std::optional<std::string> line = editor_->ReadLine(line_so_far_);
    line_so_far_.clear();
    return line;
  }
  std::string line;
  for (;;) {
    char c;
    ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (line.empty()) return std::nullopt;
      break;  // a last line without its line end still counts
    }
    if (c == '\n') break;
    line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!in_is_terminal_) {
    Write(line);
    Write("\n");
  }
  line_so_far_.clear();
  return line;
}

void StdDevice::PrinterLine(std::string_view line) {
  int fd = ::open(printer_path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd >= 0) {
    std::string l(line);
    l += '\n';
    WriteAll(fd, l);
    if (::close(fd) == 0) return;
  }
  if (!printer_warned_) {
    printer_warned_ = true;
    std::string msg = "printer: cannot write " + printer_path_ + ": " + std::strerror(errno) + "\n";
    WriteAll(STDERR_FILENO, msg);
  }
}

}  // namespace kovex
