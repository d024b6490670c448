// Line editing of answers at a terminal (libedit): the arrow keys, Home and
// End move in the answer, Backspace removes whole characters, Up and Down
// recall the earlier answers of this program's run. Only the standard device
// uses it, and only when standard input and output are a terminal; answers
// from a pipe or a file are read as they come.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct editline;
struct history;

namespace kovex {

class LineEditor {
 public:
  // Takes over the terminal of standard input for reading. From here on
  // Ctrl-C ends the program with status 130, puts the terminal back as it was
  // now and says "interrupted, nothing saved since the last save" on a line
  // of its own on standard error; Ctrl-Z stops it with the terminal as it
  // was, and the answer is taken up again where it stood when it goes on.
  LineEditor();
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // Reads one line, without its line end; nullopt at end of input (Ctrl-D
  // on an empty answer). `prompt` is the text that stands on the screen line
  // already: the editor writes it again from the start of the line, so that
  // it can redraw the answer wherever the cursor is.
  std::optional<std::string> ReadLine(std::string_view prompt);

 private:
  static const char* Prompt(editline* el);

  editline* el_ = nullptr;
  history* history_ = nullptr;
  std::string prompt_;
};

}  // namespace kovex
