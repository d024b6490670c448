// Standard input and output as the console, a file as the printer.
#include "common/std_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "common/clock.h"

#include "common/text.h"

namespace kovex {

namespace {
// Screen output kept past this is written at once, whatever comes next.
constexpr size_t kMostKeptOutput = 1 << 16;
// Input read at a time from a regular file.
constexpr size_t kFileBlock = 4096;
// How long a printer that takes nothing is waited for.
constexpr int kPrinterWaitMilliseconds = 3000;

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

std::string_view ClearScreenText(bool terminal, const char* term) {
  const bool can_clear = terminal && term && *term && std::string_view(term) != "dumb";
  return can_clear ? "\x1b[H\x1b[2J" : "\f";
}

StdDevice::StdDevice(std::string printer_path, bool follow_links)
    : printer_path_(std::move(printer_path)),
      out_is_terminal_(::isatty(STDOUT_FILENO) == 1),
      clear_(ClearScreenText(out_is_terminal_, std::getenv("TERM"))),
      in_is_terminal_(::isatty(STDIN_FILENO) == 1),
      printer_follows_links_(follow_links) {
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
  out_ += clear_;
  line_so_far_.clear();
}

void StdDevice::Flush() {
  if (!out_.empty()) {
    WriteAll(STDOUT_FILENO, out_);
    out_.clear();
  }
  FlushPrinter();
}

void StdDevice::FlushPrinter() {
  if (printer_.empty()) return;
  const std::string lines = std::exchange(printer_, std::string());
  if (!printed_.ok()) return;  // the rest of a failed printout is not printed
  auto fail = [&](std::string reason) { printed_ = Status::Error("Could not print to " + printer_path_ + ": " + reason); };
  // One opening of the printer file for all the lines of a printout.
  // Non-blocking, so that a FIFO nobody reads or a device that is not ready
  // gives a message instead of a hang.
  int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (!printer_follows_links_) flags |= O_NOFOLLOW;
  int fd = ::open(printer_path_.c_str(), flags, 0600);
  if (fd < 0) {
    int err = errno;
    if (err == ENXIO) return fail("nothing is reading from it");
    if (err == ELOOP && !printer_follows_links_) return fail("it is a link, which is not followed");
    return fail(std::strerror(err));
  }
  std::string_view rest = lines;
  while (!rest.empty()) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p = {fd, POLLOUT, 0};
      if (::poll(&p, 1, kPrinterWaitMilliseconds) > 0) continue;
      ::close(fd);
      return fail("the printer is not ready");
    }
    int err = n < 0 ? errno : ENOSPC;
    ::close(fd);
    return fail(std::strerror(err));  // a full disk, a file past its size limit, ...
  }
  if (::close(fd) != 0) fail(std::strerror(errno));
}

Status StdDevice::TakePrinterError() {
  FlushPrinter();
  return std::exchange(printed_, Status::Ok());
}

void StdDevice::Finish() {
  Flush();
  // A printer failure that no screen has shown is not lost either.
  if (!printed_.ok()) WriteAll(STDERR_FILENO, std::exchange(printed_, Status::Ok()).error() + "\n");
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
  if (editor_) {
    // The editor draws the prompt itself, so it is not written before: a
    // prompt wider than the window would stand twice (the editor can only
    // go back to the start of its last row).
    if (out_.size() >= line_so_far_.size() && out_.ends_with(line_so_far_)) {
      out_.resize(out_.size() - line_so_far_.size());
      Flush();
    } else {  // sent already with a long screen: drawn again over it
      Flush();
      WriteAll(STDOUT_FILENO, "\r");
    }
    std::optional<std::string> line = editor_->ReadLine(line_so_far_);
    line_so_far_.clear();
    return line;
  }
  Flush();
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
  if (printout_) ++printout_->lines;
}

void StdDevice::PrintoutStart(std::string_view program, int module) {
  printout_.reset();
  FlushPrinter();
  if (!printed_.ok()) return;  // its lines will not be printed
  struct stat st;
  int rc = printer_follows_links_ ? ::stat(printer_path_.c_str(), &st) : ::lstat(printer_path_.c_str(), &st);
  if (rc == 0) {
    if (S_ISREG(st.st_mode)) printout_ = Printout{static_cast<uint64_t>(st.st_size), 0};
  } else if (errno == ENOENT) {
    printout_ = Printout{0, 0};
  }
  if (printout_ && !program.empty()) {
    printout_->when = DateTimeText(PlannerNow());
    printout_->program = std::string(program);
    printout_->module = module;
  }
}

void StdDevice::PrintoutEnd() {
  std::optional<Printout> done = std::exchange(printout_, std::nullopt);
  FlushPrinter();
  if (!printed_.ok() || !done || done->lines == 0) return;
  // Opened as the printer file is: never through a planted link, never
  // hanging on a FIFO.
  const std::string index = PrinterIndexPath(printer_path_);
  int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (!printer_follows_links_) flags |= O_NOFOLLOW;
  int fd = ::open(index.c_str(), flags, 0600);
  if (fd >= 0) {
    WriteAll(fd, PrinterIndexLine(*done));
    if (::close(fd) == 0) return;
  }
  if (!index_warned_) {
    index_warned_ = true;
    WriteAll(STDERR_FILENO, "printer: cannot write " + index + ": " + std::strerror(errno) + "\n");
  }
}

}  // namespace kovex
