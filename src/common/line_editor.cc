// libedit behind the standard device, and the Ctrl-C way out.
#include "common/line_editor.h"

#include <histedit.h>
#include <langinfo.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "common/exit_status.h"

namespace kovex {

namespace {

// The terminal as it was before the first answer, put back on Ctrl-C.
termios saved_terminal;
bool terminal_saved = false;
// Where the interrupted line is ended: the terminal's standard error, else
// its standard output.
int line_end_fd = -1;

void OnInterrupt(int) {
  // Only async-signal-safe calls here.
  if (terminal_saved) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  if (line_end_fd >= 0) (void)!::write(line_end_fd, "\n", 1);
  static const char kMessage[] = "interrupted, nothing saved since the last save\n";
  (void)!::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  ::_exit(kExitInterrupted);
}

// Answers are UTF-8: Backspace must remove whole characters even where the
// environment names no UTF-8 locale.
void UseUtf8Characters() {
  if (std::setlocale(LC_CTYPE, "") && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
}

}  // namespace

LineEditor::LineEditor() {
  terminal_saved = ::tcgetattr(STDIN_FILENO, &saved_terminal) == 0;
  line_end_fd = ::isatty(STDERR_FILENO) ? STDERR_FILENO : ::isatty(STDOUT_FILENO) ? STDOUT_FILENO : -1;
  struct sigaction sa {};
  sa.sa_handler = OnInterrupt;
  sigemptyset(&sa.sa_mask);
  ::sigaction(SIGINT, &sa, nullptr);

  UseUtf8Characters();
  el_ = el_init("kovex", stdin, stdout, stderr);
  el_set(el_, EL_CLIENTDATA, this);
  el_set(el_, EL_EDITOR, "emacs");
  // libedit puts the terminal back when the program is stopped (Ctrl-Z) and
  // takes it up again, redrawing the answer, when it goes on; on Ctrl-C it
  // puts it back before the handler above runs.
  el_set(el_, EL_SIGNAL, 1);
  el_set(el_, EL_PROMPT, &LineEditor::Prompt);
  // Home and End as the usual terminals send them.
  for (const char* home : {"\033[H", "\033OH", "\033[1~", "\033[7~"}) el_set(el_, EL_BIND, home, "ed-move-to-beg", nullptr);
  for (const char* end : {"\033[F", "\033OF", "\033[4~", "\033[8~"}) el_set(el_, EL_BIND, end, "ed-move-to-end", nullptr);
  el_set(el_, EL_BIND, "\033[3~", "ed-delete-next-char", nullptr);

  history_ = history_init();
  HistEvent ev;
  history(history_, &ev, H_SETSIZE, 500);
  history(history_, &ev, H_SETUNIQUE, 1);
  el_set(el_, EL_HIST, history, history_);
  // The user's own key bindings (~/.editrc), as every libedit program reads.
  el_source(el_, nullptr);
}

LineEditor::~LineEditor() {
  if (history_) history_end(history_);
  if (el_) el_end(el_);
}

const char* LineEditor::Prompt(editline* el) {
  void* self = nullptr;
  el_get(el, EL_CLIENTDATA, &self);
  return static_cast<LineEditor*>(self)->prompt_.c_str();
}

std::optional<std::string> LineEditor::ReadLine(std::string_view prompt) {
  prompt_.assign(prompt);
  el_resize(el_);  // the window may have changed size since the last answer
  int count = 0;
  const char* got = el_gets(el_, &count);
  if (!got || count <= 0) return std::nullopt;
  std::string line(got, static_cast<size_t>(count));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (!line.empty()) {
    HistEvent ev;
    history(history_, &ev, H_ENTER, line.c_str());
  }
  return line;
}

}  // namespace kovex
