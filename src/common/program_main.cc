// Running a program's flow and starting the next program by name.
#include "common/program_main.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "common/exit_status.h"
#include "common/module_registry.h"
#include "common/session_lock.h"
#include "common/std_device.h"

namespace kovex {

std::string ExecutableDirectory() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string self(buf, static_cast<size_t>(n));
  size_t slash = self.rfind('/');
  return slash == std::string::npos ? std::string() : self.substr(0, slash);
}

std::string ProgramDirectory() {
  if (const char* d = std::getenv("KOVEX_PROGRAMS"); d && *d) return d;
  return ExecutableDirectory();
}

std::string ExecProgram(const std::string& name) {
  if (!IsProgramName(name)) return "not a program of the planner";
  std::string dir = ProgramDirectory();
  if (dir.empty()) return "cannot find the program directory";
  std::string path = dir + "/" + name;
  char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), argv);
  return path + ": " + std::strerror(errno);
}

std::string RunHelper(const std::string& name, const std::vector<std::string>& args) {
  std::string dir = ProgramDirectory();
  if (dir.empty()) return "cannot find the program directory";
  const std::string path = dir + "/" + name;
  std::vector<char*> argv{const_cast<char*>(name.c_str())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (int err = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ); err != 0)
    return path + ": " + std::strerror(err);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return path + ": " + std::strerror(errno);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return path + " did not end normally";
  return {};
}

int ProgramMain(const char* self_name, const ProgramFlow& flow) {
  // A file grown past the size limit is a failed write, not the end of the
  // program in the middle of a save or a printout.
  ::signal(SIGXFSZ, SIG_IGN);
  SessionLock lock = SessionLock::Acquire(".", SessionLock::PassOn::kToStartedPrograms);
  if (lock.status() == SessionLock::Status::kInUse) {
    std::cerr << self_name << ": " << InUseMessage(".") << "\n";
    return kExitTempFail;
  }
  StdDevice device(PrinterPathFromEnvironment());
  Console console(device);
  DataStore store(".");
  // Saves sync the folder through the lock's descriptor of it.
  store.UseFolderDescriptor(lock.folder_descriptor());
  // A new session first finishes an import cut short (its new bytes are in
  // temporary files), then clears away what saves of a killed one left behind.
  if (lock.status() == SessionLock::Status::kTaken) {
    std::string note;
    if (Status done = store.FinishImport(&note); !done.ok()) {
      std::cerr << self_name << ": " << done.error() << "\n";
      return kExitIoError;
    }
    if (!note.empty()) std::cerr << self_name << ": " << note << "\n";
    store.RemoveLeftovers();
  }
  store.SetReadErrorHandler([&console](const std::string& error) { ShowReadError(console, error); });
  Outcome out;
  try {
    out = flow(console, store);
  } catch (const EndOfInput&) {
    // The prompt's line is ended, so the message stands on its own line.
    if (console.column() != 1) console.PrintLine();
    device.Finish();
    std::cerr << self_name << ": end of input, stopping\n";
    return kExitEndOfInput;
  }
  catch (const std::exception& e) {
    device.Finish();
    std::cerr << self_name << ": stopping: " << e.what() << "\n";
    return kExitSoftware;
  }
  // The screen is out and the unread answers are left for the next program.
  device.Finish();
  if (out.kind == Outcome::Kind::kEnd) return out.exit_status;
  std::string why = ExecProgram(out.program);
  std::cerr << self_name << ": cannot start " << out.program << ": " << why << "\n";
  return kExitCannotStart;
}

}  // namespace kovex
