// The kovex command: see cli/cli.h.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "cli/cli.h"
#include "cli/history_commands.h"
#include "cli/shown_stream.h"
#include "common/program_main.h"

int main(int argc, char** argv) {
  using namespace kovex;
  using namespace kovex::cli;
  // A file grown past the size limit is a failed write, said and stopped
  // at, not the end of the command with a cut file and no word.
  ::signal(SIGXFSZ, SIG_IGN);
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  // Every message is shown without a control character in it.
  ShownLines shown(std::cerr);
  std::ostream messages(&shown);
  Context ctx(ProcessEnv(), std::cout, messages, cwd, kovex::ExecutableDirectory());
  // Standard output kept whole until the end (the help runs past the
  // default buffer), so that a failed write is seen, with its reason, at the
  // flush below and not lost in one made on the way.
  static char out_buffer[1 << 16];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
  Result r = RunCli(std::vector<std::string>(argv + 1, argv + argc), ctx, Commands());
  if (!r.start) {
    // Standard output closed here, so that a failure only the close reports
    // (or one no flush retried) is not lost.
    errno = 0;
    std::cout.flush();
    int err = std::ferror(stdout) ? (errno != 0 ? errno : EIO) : 0;
    errno = 0;
    if (std::fclose(stdout) != 0 && err == 0) err = errno != 0 ? errno : EIO;
    if (err != 0 && r.status == kExitOk) {
      messages << "kovex: cannot write standard output: " << std::strerror(err) << "\n";
      return kExitIoError;
    }
    return r.status;
  }
  if (int status = SnapshotBeforeSession(r.start->folder, messages); status != 0) return status;

  if (::chdir(r.start->folder.c_str()) != 0) {
    messages << "kovex: cannot enter the data folder " << r.start->folder.string() << ": " << std::strerror(errno)
              << "\n";
    return kExitCannotCreate;
  }
  // The planner's programs chain to one another from their own folder.
  ::unsetenv("KOVEX_PROGRAMS");
  char name[] = "KOVEX";
  char* planner_argv[] = {name, nullptr};
  messages.flush();
  ::execv(r.start->program.c_str(), planner_argv);
  messages << "kovex: cannot start " << r.start->program.string() << ": " << std::strerror(errno) << "\n";
  return kExitCannotStart;
}
