// KOVEX at a real terminal: run under tmux, typed at with send-keys, read
// back with capture-pane, as a person would see it: line editing, recall,
// pasted answers and Ctrl-C. Skipped when tmux is not installed.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "testing/e2e.h"
#include "testing/shell.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

class Terminal {
 public:
  explicit Terminal(const std::filesystem::path& socket) : tmux_("tmux -f /dev/null -S " + ShellQuote(socket.string())) {}
  ~Terminal() { Sh(tmux_ + " kill-server 2>/dev/null"); }

  bool Start(const std::string& command, int width = 80) {
    Sh(tmux_ + " new-session -d -s t -x " + std::to_string(width) + " -y 30 " + ShellQuote(command) + " 2>&1");
    return Sh(tmux_ + " has-session -t t 2>/dev/null && echo up") == "up\n";
  }
  void Type(const std::string& keys) {
    Text(keys);
    Keys("Enter");
  }
  // Typed as it stands, without Return.
  void Text(const std::string& text) {
    if (!text.empty()) Sh(tmux_ + " send-keys -t t -l " + ShellQuote(text));
  }
  // Keys by tmux's names: Left, Home, BSpace, C-c, ...
  void Keys(const std::string& names) { Sh(tmux_ + " send-keys -t t " + names); }
  // Pasted at once, as a terminal pastes: each line end a Return.
  void Paste(const std::string& text) {
    Sh(tmux_ + " set-buffer -- " + ShellQuote(text));
    Sh(tmux_ + " paste-buffer -d -t t");
  }
  std::string Screen() { return Sh(tmux_ + " capture-pane -p -t t"); }
  // The screen with its wrapped rows joined, as the program wrote its lines.
  std::string Lines() { return Sh(tmux_ + " capture-pane -p -J -t t"); }
  void Resize(int width) { Sh(tmux_ + " resize-window -t t -x " + std::to_string(width)); }
  // Everything the programs send to the terminal from now on, as it is
  // sent, into `file`.
  void Record(const std::filesystem::path& file) {
    Sh(tmux_ + " pipe-pane -t t " + ShellQuote("cat >>" + ShellQuote(file.string())));
  }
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

bool HaveTmux() { return Sh("command -v tmux >/dev/null 2>&1 && echo yes") == "yes\n"; }

// The shell command that runs KOVEX of session `s` at the terminal, with
// `before` and `after` run around it, and then shows its exit status. HOME
// is the session's and EDITRC empty, so that no key bindings of the user's
// (~/.editrc) apply.
std::string KovexCommand(const e2e::Session& s, const std::string& before = "", const std::string& after = "",
                         const std::string& redirect = "", const std::string& term = "xterm") {
  return "cd " + ShellQuote(s.data().string()) + " && " + before + "EDITRC=/dev/null HOME=" +
         ShellQuote(s.programs().parent_path().string()) + " KOVEX_PROGRAMS=" + ShellQuote(s.programs().string()) +
         " TERM=" + term + " " + ShellQuote((s.programs() / "KOVEX").string()) + redirect + "; echo \"[exit $?]\"; " + after +
         "exec sleep 600";
}

// As the terminal shows it: the blank after the prompt is only there once
// something is typed after it.
const std::string kModulePrompt = "Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:.....";

TEST(Terminal, IntoTheSubjectsMenuAndOut) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  e2e::Session s;
  s.UseReal({"KOVEX", "KOVEXM"});
  Terminal term(s.programs().parent_path() / "tmux.sock");
  ASSERT_TRUE(term.Start(KovexCommand(s)));
  const std::string rule(78, '-');

  std::string screen = term.WaitFor("Choose OPTION Desired (1 to 4):.....");
  EXPECT_EQ(screen.substr(0, rule.size() + 1), rule + "\n") << "the screen starts at the top:\n" << screen;

  term.Type("1");
  screen = term.WaitFor("Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:.....");
  EXPECT_EQ(screen.find("START PLANNING"), std::string::npos) << "KOVEX's menu was cleared away:\n" << screen;
  const std::string top = rule + "\nKOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n" + rule + "\n";
  EXPECT_EQ(screen.substr(0, top.size()), top) << screen;
  EXPECT_EQ(Count(screen, "PLANNING SUBJECTS MENU:"), 1u);

  // A wrong answer: it shows once (as typed, no second copy from the
  // program), then "?Redo from start" and the same prompt.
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

// The last line of the screen that holds `text`.
std::string LineWith(const std::string& screen, const std::string& text) {
  size_t at = screen.rfind(text);
  if (at == std::string::npos) return {};
  size_t start = screen.rfind('\n', at);
  start = start == std::string::npos ? 0 : start + 1;
  return screen.substr(start, screen.find('\n', at) - start);
}

// KOVEX and KOVEXM run for real at a terminal of their own; the other
// programs record how they were started.
class AtTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
    s.UseReal({"KOVEX", "KOVEXM"});
  }
  // Starts KOVEX (see KovexCommand) and waits for its menu.
  void Start(const std::string& before = "", const std::string& after = "", const std::string& redirect = "") {
    ASSERT_TRUE(term.Start(KovexCommand(s, before, after, redirect)));
    term.WaitFor("Choose OPTION Desired (1 to 4):.....");
  }
  void ToSubjectsMenu() {
    term.Type("1");
    term.WaitFor(kModulePrompt);
  }
  // Waits until the last subjects menu prompt holds `answer`.
  std::string WaitForAnswer(const std::string& answer) {
    const std::string want = answer.empty() ? kModulePrompt : kModulePrompt + " " + answer;
    return term.WaitFor([&](const std::string& sc) { return LineWith(sc, kModulePrompt) == want; });
  }

  e2e::Session s;
  Terminal term{s.programs().parent_path() / "tmux.sock"};
};

TEST_F(AtTerminal, AnswersAreEditedAndRecalled) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ToSubjectsMenu();

  // Left then typing inserts: 2, Left, 1 is 12 (the menu again), not 21.
  term.Text("2");
  term.Keys("Left");
  term.Text("1");
  WaitForAnswer("12");
  term.Keys("Enter");
  WaitForAnswer("");

  // Home, End and Backspace of a whole two- and three-byte character.
  term.Text("y");
  term.Keys("Home");
  term.Text("x");
  term.Keys("End");
  term.Text("z\u00e9\u20ac");
  term.Keys("BSpace");
  WaitForAnswer("xyz\u00e9");
  term.Keys("Enter");
  term.WaitFor("?Redo from start");

  // Up recalls the previous answer, Up again the one before; Down comes back.
  term.Keys("Up");
  WaitForAnswer("xyz\u00e9");
  term.Keys("Up");
  WaitForAnswer("12");
  term.Keys("Down");
  WaitForAnswer("xyz\u00e9");
  // What is on the line is the answer: 6 reaches DESKC.
  term.Keys("C-u");
  term.Type("6");
  term.WaitFor("[exit 0]");
  ASSERT_TRUE(s.LastStart());
  EXPECT_EQ(s.LastStart()->program, "DESKC");
  EXPECT_EQ(s.LastStart()->ctl.selected_module(), 6);
}

TEST_F(AtTerminal, PastedLinesShowEachAtItsOwnPrompt) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The first line goes to KOVEX, the other two to KOVEXM after the chain.
  term.Paste("1\nabc\nxyz\n");
  std::string screen = term.WaitFor([](const std::string& sc) { return Count(sc, "?Redo from start") == 2; });
  EXPECT_NE(screen.find(kModulePrompt + " abc\n?Redo from start\n" + kModulePrompt + " xyz\n?Redo from start\n" +
                        kModulePrompt + "\n"),
            std::string::npos)
      << screen;
  EXPECT_EQ(Count(screen, "abc"), 1u) << screen;
}

TEST_F(AtTerminal, CtrlCEndsWithStatus130AndLeavesTheTerminalAsItWas) {
  const std::filesystem::path io = s.programs().parent_path();
  const std::string errors = (io / "errors.txt").string();
  ASSERT_NO_FATAL_FAILURE(Start("stty -a >" + ShellQuote((io / "before.txt").string()) + "; ",
                                "stty -a >" + ShellQuote((io / "after.txt").string()) + "; ", " 2>" + ShellQuote(errors)));
  ToSubjectsMenu();
  term.Text("12");
  WaitForAnswer("12");
  term.Keys("C-c");
  std::string screen = term.WaitFor("[exit 130]");
  EXPECT_NE(screen.find(kModulePrompt + " 12\n[exit 130]\n"), std::string::npos)
      << "the answer's line is ended:\n" << screen;
  auto read = [](const std::filesystem::path& p) { return Sh("cat " + ShellQuote(p.string()) + " 2>/dev/null"); };
  EXPECT_EQ(read(errors), "interrupted, nothing saved since the last save\n");
  term.WaitFor([&](const std::string&) { return !read(io / "after.txt").empty(); });
  EXPECT_EQ(read(io / "after.txt"), read(io / "before.txt"));
  EXPECT_NE(read(io / "before.txt").find("icanon"), std::string::npos);
}

// Stopped twice within one answer at an interactive shell with job control:
// each time the shell gets the terminal as it was (dash, which does not put
// the terminal right itself, runs stty there), and after each fg the answer
// stands as it was and editing goes on.
TEST_F(AtTerminal, EditingGoesOnAfterEveryCtrlZAndFg) {
  ASSERT_TRUE(term.Start("PS1='shell> ' exec dash -i"));
  term.WaitFor("shell>");
  const std::string command = KovexCommand(s);
  term.Type(command.substr(0, command.find("; echo")));
  term.WaitFor("Choose OPTION Desired (1 to 4):.....");
  term.Text("2");
  term.WaitFor("Choose OPTION Desired (1 to 4):..... 2");
  for (int stop = 1; stop <= 2; ++stop) {
    term.Keys("C-z");
    term.WaitFor([&](const std::string& sc) { return Count(sc, "Stopped") == static_cast<size_t>(stop); });
    const std::string probe = "stty -a | grep -o -- '-\\?icanon' | head -1 #" + std::to_string(stop);
    term.Type(probe);
    std::string sc = term.WaitFor([&](const std::string& sc) {
      return Count(sc, "icanon") >= 2 * static_cast<size_t>(stop);
    });
    EXPECT_EQ(Count(sc, "-icanon"), 0u) << "the shell got a raw terminal at stop " << stop << ":\n" << sc;
    term.Type("fg");
    term.WaitFor([&](const std::string& sc) {
      return Count(sc, "Choose OPTION Desired (1 to 4):..... 2") == static_cast<size_t>(stop) + 1;
    });
  }
  term.Keys("Left");
  term.Text("1");
  term.WaitFor("Choose OPTION Desired (1 to 4):..... 12");
  term.Keys("C-c");
  term.Type("echo \"[exit $?]\"");
  std::string screen = term.WaitFor("[exit 130]");
  EXPECT_NE(screen.find("interrupted, nothing saved since the last save\n"), std::string::npos) << screen;
}

// At any width the printer prompt (wider than 60 columns) stands once, and
// once on one line when the window grows back to 80.
TEST_F(AtTerminal, APromptWiderThanTheWindowIsDrawnOnce) {
  const std::string prompt = " - PRINTER READY? (If Not, Type 1) - Press Return to PRINT ILLUSTRATION -";
  for (int width : {60, 40, 80}) {
    e2e::Session session;
    session.UseReal({"KOVEX", "KOVEXM", "DESKA"});
    Terminal at(session.programs().parent_path() / "tmux.sock");
    ASSERT_TRUE(at.Start(KovexCommand(session), width));
    at.WaitFor("(1 to 4):");
    at.Type("1");
    at.WaitFor([](const std::string&) { return true; });
    auto joined = [&](const std::string& text) {
      return at.WaitFor([&](const std::string&) { return at.Lines().find(text) != std::string::npos; });
    };
    joined("PLANNING MAIN MENU:.....");
    at.Type("2");
    joined("(Saves New Data):....");
    at.Type("2");
    joined(prompt);
    EXPECT_EQ(Count(at.Lines(), "PRINTER READY?"), 1u) << width << " columns:\n" << at.Screen();
    at.Resize(80);
    std::string screen = at.WaitFor([&](const std::string& sc) { return LineWith(sc, "PRINTER READY?") == prompt; });
    EXPECT_EQ(Count(screen, "PRINTER READY?"), 1u) << width << " columns, then 80:\n" << screen;
    at.Type("1");  // no printout: back to the summary
    screen = at.WaitFor("(Saves New Data):....");
    EXPECT_EQ(Count(screen, "PRINTER READY?"), 0u) << screen;
  }
}

// A terminal whose TERM says it cannot clear (or says nothing) gets a form
// feed where the screen is cleared, never the ANSI codes it would show.
TEST_F(AtTerminal, ATerminalThatCannotClearGetsAFormFeed) {
  struct Case {
    std::string term;
    bool ansi;
  };
  for (const Case& c : {Case{"dumb", false}, Case{"''", false}, Case{"xterm", true}}) {
    e2e::Session session;
    session.UseReal({"KOVEX", "KOVEXM"});
    Terminal at(session.programs().parent_path() / "tmux.sock");
    const std::filesystem::path raw = session.programs().parent_path() / "sent";
    ASSERT_TRUE(at.Start("sleep 0.3; " + KovexCommand(session, "", "", "", c.term)));
    at.Record(raw);
    at.WaitFor("(1 to 4):");
    at.Type("1");
    at.WaitFor("PLANNING MAIN MENU:.....");
    at.Type("");  // back to the main menu, and out
    at.WaitFor([](const std::string& sc) { return sc.find("START PLANNING") != std::string::npos; });
    at.Type("4");
    at.WaitFor("[exit 0]");
    const std::string sent = Sh("cat " + ShellQuote(raw.string()));
    EXPECT_EQ(Count(sent, "\x1b[H\x1b[2J") > 0, c.ansi) << c.term;
    EXPECT_EQ(Count(sent, "\f") > 0, !c.ansi) << c.term;
    if (!c.ansi) {
      EXPECT_EQ(Count(sent, "\x1b"), 0u) << c.term << " gets no escape code at all";
    }
  }
}

}  // namespace
}  // namespace kovex
