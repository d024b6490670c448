/*
 * Runs command lines through popen, reading the output to its end before pclose collects the
 * status; the variant that keeps errors sends them through a temporary file.
 */
#include "testing/shell.h"

#include "testing/testing.h"

#include <sys/wait.h>

#include <cstdio>

namespace kovex::testing {

std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  // A quote closes the word, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

ShellResult Shell(const std::string& command) {
  ShellResult r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = ::pclose(p);
  if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
  else if (WIFSIGNALED(st)) r.status = 128 + WTERMSIG(st);
  return r;
}

std::string Sh(const std::string& command) { return Shell(command).out; }

ShellOutput ShellWithErrors(const std::string& command) {
  TempDir dir;
  const std::string err = (dir / "err").string();
  // The parentheses make both redirections cover a whole list such as a; b.
  ShellResult r = Shell("( " + command + " ) 2> " + ShellQuote(err) + " < /dev/null");
  return {r.status, r.out, dir.Text("err")};
}

}  // namespace kovex::testing
