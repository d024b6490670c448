// How everything that writes (and everything that must read before it can
// go on) says how it went: done, or the error text, which names the file or
// the thing and the reason ("Could not save KVX1.DAT: No space left on
// device"), and the exit status a command ends with for it. A Status is
// never dropped unlooked-at.
#pragma once

#include <string>
#include <utility>

#include "common/exit_status.h"

namespace kovex {

class [[nodiscard]] Status {
 public:
  // Done.
  static Status Ok() { return Status(); }
  // Failed, for the reason `text`: a file that cannot be read or written
  // (kExitIoError) unless another exit status is given.
  static Status Error(std::string text) { return Status(kExitIoError, std::move(text)); }
  static Status Error(int exit_status, std::string text) { return Status(exit_status, std::move(text)); }

  bool ok() const { return exit_status_ == kExitOk; }
  // The error text; empty when ok().
  const std::string& error() const { return error_; }
  // kExitOk when ok(); else the status given to Error.
  int exit_status() const { return exit_status_; }

 private:
  Status() = default;
  Status(int exit_status, std::string text) : exit_status_(exit_status), error_(std::move(text)) {}

  int exit_status_ = kExitOk;
  std::string error_;
};

}  // namespace kovex
