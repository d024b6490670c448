// The kovex command's messages as they reach standard error: each line
// shown with ShownText (common/text.h), so that a key, a path or an argument
// that holds a control character or a byte that is not UTF-8 is seen as
// \xNN and never drives the terminal, whatever message echoes it.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace kovex::cli {

class ShownLines : public std::streambuf {
 public:
  // Writes to `to`; what is left is written when it is flushed or ends.
  explicit ShownLines(std::ostream& to) : to_(to) {}
  ~ShownLines() override { sync(); }
  ShownLines(const ShownLines&) = delete;
  ShownLines& operator=(const ShownLines&) = delete;

 protected:
  int overflow(int c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  // Writes the lines held that are whole (all that is held when `all`).
  void Send(bool all);

  std::ostream& to_;
  std::string held_;
};

}  // namespace kovex::cli
