// Messages on their way to standard error, written in pieces as streams
// write them.
#include "cli/shown_stream.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kovex::cli {
namespace {

// Feeds the same two lines through ShownLines in pieces of several sizes and expects the same
// output each time. A last line without an end must then come out when the buffer is destroyed.
TEST(ShownLines, EachLineIsShownWithoutAControlCharacterHoweverItIsWritten) {
  const std::string message = "kovex import: \x1b]0;OWNED\x07: unknown file\nkovex import: caf\xc3\xa9 \xc2\x9b\n";
  const std::string shown = "kovex import: \\x1B]0;OWNED\\x07: unknown file\nkovex import: caf\xc3\xa9 \\xC2\\x9B\n";
  // Pieces of one byte split the two-byte é, which must still come out whole.
  for (size_t piece : {size_t{1}, size_t{2}, size_t{5}, message.size()}) {
    SCOPED_TRACE(piece);
    std::ostringstream to;
    {
      ShownLines lines(to);
      std::ostream err(&lines);
      for (size_t at = 0; at < message.size(); at += piece) err << message.substr(at, piece);
      EXPECT_EQ(to.str(), shown) << "whole lines are sent at once";
      err << "no line end \x1b";
    }
    EXPECT_EQ(to.str(), shown + "no line end \\x1B") << "the rest is sent at the end";
  }
}

}  // namespace
}  // namespace kovex::cli
