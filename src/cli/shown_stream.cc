// Messages shown line by line without a control character.
#include "cli/shown_stream.h"

#include "common/text.h"

namespace kovex::cli {

int ShownLines::overflow(int c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  held_ += static_cast<char>(c);
  if (c == '\n') Send(false);
  return c;
}

std::streamsize ShownLines::xsputn(const char* s, std::streamsize n) {
  held_.append(s, static_cast<size_t>(n));
  Send(false);
  return n;
}

int ShownLines::sync() {
  Send(true);
  to_.flush();
  return to_ ? 0 : -1;
}

void ShownLines::Send(bool all) {
  // Each line is shown whole, so that a character split between two
  // writes is still read as one.
  const size_t end = all ? held_.size() : held_.rfind('\n') + 1;  // npos + 1 is 0
  if (end == 0) return;
  std::string shown;
  for (size_t from = 0; from < end;) {
    size_t nl = held_.find('\n', from);
    const size_t stop = nl == std::string::npos || nl >= end ? end : nl;
    shown += ShownText(std::string_view(held_).substr(from, stop - from));
    if (stop < end) shown += '\n';
    from = stop + 1;
  }
  to_ << shown;
  held_.erase(0, end);
}

}  // namespace kovex::cli
