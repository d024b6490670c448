// How everything that writes (and everything that must read before it can
// go on) says how it went: done, or the error text, which names the file or
// the thing and the reason ("Could not save KVX1.DAT: No space left on
// device"). A Status is never dropped unlooked-at.
#pragma once

#include <string>
#include <utility>

namespace kovex {

class [[nodiscard]] Status {
 public:
  // Done.
  static Status Ok() { return Status(); }
  // Failed, for the reason `text`.
  static Status Error(std::string text) { return Status(std::move(text)); }

  bool ok() const { return !failed_; }
  // The error text; empty when ok().
  const std::string& error() const { return error_; }

 private:
  Status() = default;
  explicit Status(std::string text) : failed_(true), error_(std::move(text)) {}

  bool failed_ = false;
  std::string error_;
};

}  // namespace kovex
