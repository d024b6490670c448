// KOVEX at a real terminal: run under tmux, typed at with send-keys, read
// back with capture-pane, as a person would see it. Skipped when tmux is not
// installed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "testing/e2e.h"

namespace kovex {
namespace {

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command and returns its standard output.
std::string Sh(const std::string& cmd) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

class Terminal {
 public:
  explicit Terminal(const std::filesystem::path& socket) : tmux_("tmux -f /dev/null -S " + Quote(socket.string())) {}
  ~Terminal() { Sh(tmux_ + " kill-server 2>/dev/null"); }

  bool Start(const std::string& command) {
    Sh(tmux_ + " new-session -d -s t -x 80 -y 30 " + Quote(command) + " 2>&1");
    return Sh(tmux_ + " has-session -t t 2>/dev/null && echo up") == "up\n";
  }
  void Type(const std::string& keys) {
    if (!keys.empty()) Sh(tmux_ + " send-keys -t t -l " + Quote(keys));
    Sh(tmux_ + " send-keys -t t Enter");
  }
  std::string Screen() { return Sh(tmux_ + " capture-pane -p -t t"); }
  // Waits until the screen satisfies `ok`; returns the screen last seen.
  std::string WaitFor(const std::function<bool(const std::string&)>& ok, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::string s;
    do {
      s = Screen();
      if (ok(s)) return s;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < end);
    ADD_FAILURE() << "screen not reached; last seen:\n" << s;
    return s;
  }
  std::string WaitFor(const std::string& text) {
    return WaitFor([&](const std::string& s) { return s.find(text) != std::string::npos; });
  }

 private:
  std::string tmux_;
};

TEST(Terminal, IntoTheSubjectsMenuAndOut) {
  if (Sh("command -v tmux >/dev/null 2>&1 && echo yes") != "yes\n") GTEST_SKIP() << "tmux is not installed";
  e2e::Session s;
  s.UseReal({"KOVEX", "KOVEXM"});
  Terminal term(s.programs().parent_path() / "tmux.sock");
  const std::string command = "cd " + Quote(s.data().string()) + " && KOVEX_PROGRAMS=" + Quote(s.programs().string()) +
                              " TERM=xterm " + Quote((s.programs() / "KOVEX").string()) +
                              "; echo \"[exit $?]\"; exec sleep 600";
  ASSERT_TRUE(term.Start(command));
  const std::string rule(78, '-');

  std::string screen = term.WaitFor("Choose OPTION Desired (1 to 4):.....");
  EXPECT_EQ(screen.substr(0, rule.size() + 1), rule + "\n") << "the screen starts at the top:\n" << screen;

  term.Type("1");
  screen = term.WaitFor("Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:.....");
  EXPECT_EQ(screen.find("START PLANNING"), std::string::npos) << "KOVEX's menu was cleared away:\n" << screen;
  const std::string top = rule + "\nKOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n" + rule + "\n";
  EXPECT_EQ(screen.substr(0, top.size()), top) << screen;
  EXPECT_EQ(Count(screen, "PLANNING SUBJECTS MENU:"), 1u);

  // A wrong answer: it shows once (the terminal's own echo, no second copy
  // from the program), then "?Redo from start" and the same prompt.
  term.Type("abc");
  screen = term.WaitFor("?Redo from start");
  EXPECT_EQ(Count(screen, "abc"), 1u) << screen;
  EXPECT_NE(screen.find("PLANNING MAIN MENU:..... abc\n?Redo from start\nChoose MODULE"), std::string::npos)
      << screen;

  // 12: the menu again, on a cleared screen.
  term.Type("12");
  screen = term.WaitFor([](const std::string& s) {
    return s.find("abc") == std::string::npos && s.find("PLANNING MAIN MENU:.....") != std::string::npos;
  });
  EXPECT_EQ(Count(screen, "PLANNING SUBJECTS MENU:"), 1u) << screen;
  EXPECT_EQ(Count(screen, "12"), 0u) << "the answer went with the cleared screen:\n" << screen;

  // Return: one disk, so straight back to KOVEX's main menu.
  term.Type("");
  screen = term.WaitFor("START PLANNING");
  EXPECT_EQ(screen.find("PLANNING SUBJECTS MENU:"), std::string::npos) << screen;
  EXPECT_EQ(screen.substr(0, rule.size() + 1), rule + "\n") << screen;

  term.Type("4");
  screen = term.WaitFor("[exit 0]");
  EXPECT_EQ(Count(screen, "4\n"), 0u) << "the answer went with the cleared screen:\n" << screen;
  EXPECT_EQ(s.Control().run_mode(), 7);
  EXPECT_EQ(s.Control().return_code(), 3);
}

}  // namespace
}  // namespace kovex
