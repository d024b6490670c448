// Running the built programs in a temporary session folder.
#include "testing/e2e.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "testing/shell.h"
#include "testing/test_device.h"

namespace kovex::testing::e2e {

namespace fs = std::filesystem;

namespace {

// The programs that get a recorder in a new Session. The snapshot helper is not among them,
// because it is linked to the real one.
const char* const kPrograms[] = {"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"};

// A file that cannot be opened reads as empty text, with no error. Starts relies on this for a
// missing count or control copy, and Bytes and Text pass it on to the tests.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace

fs::path BinDir() {
  const char* b = std::getenv("KOVEX_BIN");
  if (!b || !*b) throw std::runtime_error("KOVEX_BIN is not set");
  return b;
}

// Asks for permission to execute, so a file that is there but cannot be run counts as not built.
bool Built(const std::string& program) { return ::access((BinDir() / program).c_str(), X_OK) == 0; }

std::vector<std::string> Result::Screens() const {
  return SplitScreens(screen);
}

std::string Result::LastScreen() const {
  return LastScreenOf(screen);
}

// Counts matches that do not overlap: "aa" is found twice in "aaaa". An empty text counts 0;
// without that test the search would find it at the same place for ever.
size_t Result::Count(const std::string& text) const {
  size_t n = 0;
  for (size_t p = screen.find(text); !text.empty() && p != std::string::npos; p = screen.find(text, p + text.size()))
    ++n;
  return n;
}

// The four folders are built from root_, so root_ has to be initialised before them.
Session::Session()
    : data_(root_ / "data"), programs_(root_ / "programs"), records_(root_ / "records"), io_(root_ / "io") {
  for (const fs::path& d : {data_, programs_, records_, io_}) fs::create_directory(d);
  // Every program begins as a recorder, so a real program that starts another one leaves a trace
  // of it instead of running it. UseReal swaps in the built program one by one.
  for (const char* p : kPrograms) WriteRecorder(p);
  // KOVEXM's helper that keeps the history, beside the programs as installed.
  fs::create_symlink(BinDir() / "kovex-snapshot", programs_ / "kovex-snapshot");
  env_["KOVEX_PROGRAMS"] = programs_.string();
}

// The script numbers each start from 1 and keeps, under that number, the program's name, a copy of
// the control file if the current folder has one, and the input that was left unread. From a
// terminal it reads nothing, since cat would wait for the keyboard.
void Session::WriteRecorder(const std::string& program) const {
  const std::string r = ShellQuote(records_.string());
  const std::string script =
      "#!/bin/sh\n"
      "# Records how " + program + " was started.\n"
      "n=$(( $(cat " + r + "/count 2>/dev/null || echo 0) + 1 ))\n"
      "echo $n > " + r + "/count\n"
      "echo " + program + " > " + r + "/$n.name\n"
      "if [ -f OPNS.CTR ]; then cp OPNS.CTR " + r + "/$n.ctr; fi\n"
      "if [ -t 0 ]; then : > " + r + "/$n.input; else cat > " + r + "/$n.input; fi\n"
      "echo '[" + program + " started]'\n";
  const fs::path path = programs_ / program;
  // Removed first because the path may be a link made by UseReal: writing through it would
  // overwrite the built program itself.
  fs::remove(path);
  WriteFile(path, script);
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
}

void Session::UseReal(const std::string& program) {
  if (!Built(program)) throw std::runtime_error(program + " is not built in " + BinDir().string());
  const fs::path path = programs_ / program;
  fs::remove(path);
  // Takes effect only if RunUnprivileged was called before, so call that first; a link made
  // earlier stays a link.
  if (unprivileged_)
    fs::copy_file(BinDir() / program, path);  // the build folder may be closed to that user
  else
    fs::create_symlink(BinDir() / program, path);
}

uid_t Session::RunUnprivileged() {
  // Without root there is no other user to change to, so nothing is altered and the current user
  // is returned.
  if (::geteuid() != 0) return ::geteuid();
  constexpr uid_t kNobody = 65534;
  unprivileged_ = true;
  const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(root_.path(), open);
  fs::permissions(programs_, open);
  // Recorders run as the other user and write here, so the folder has to be open to everyone.
  fs::permissions(records_, fs::perms::all);
  if (::chown(data_.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot hand the data folder over");
  return kNobody;
}

void Session::UseReal(std::initializer_list<std::string> programs) {
  for (const std::string& p : programs) UseReal(p);
}

// Leaves neither recorder nor program at the path, for the case of a missing program. Removing it
// twice does no harm.
void Session::Remove(const std::string& program) { fs::remove(programs_ / program); }

// An empty value is not passed on as empty: RunInput takes the variable out of the program's
// environment.
void Session::SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }

// Each answer gets its own line end, so an empty answer is a bare Enter, and no answers at all
// give an empty input.
Result Session::Run(const std::string& program, const std::vector<std::string>& answers, double limit) {
  std::string input;
  for (const std::string& a : answers) input += a + "\n";
  return RunInput(program, input, limit);
}

Result Session::RunInput(const std::string& program, const std::string& input, double limit) {
  // Numbered files keep the input and output of earlier runs of the same session.
  const int n = ++runs_;
  const fs::path in = io_ / ("in" + std::to_string(n));
  const fs::path out = io_ / ("out" + std::to_string(n));
  const fs::path err = io_ / ("err" + std::to_string(n));
  WriteFile(in, input);
  const std::string exe = (programs_ / program).string();
  // Repeated for each run, because tests add files between runs. Only the entries directly in the
  // folder change hands, and a link changes itself, not its target.
  if (unprivileged_) {
    // What the test put into the folder belongs to the user the programs run as.
    for (const auto& e : fs::directory_iterator(data_)) ::lchown(e.path().c_str(), 65534, 65534);
  }
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  // The child gets a process group of its own, so that a timeout can stop it together with
  // whatever it started. Parent and child both set it, so the group exists whichever of them runs
  // first.
  if (pid == 0) {
    ::setpgid(0, 0);
    // Opened before the change of user further down, because the folder for these files is not
    // opened to that user.
    int fi = ::open(in.c_str(), O_RDONLY);
    int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A child that cannot be set up ends with 126, and one whose program cannot be executed with
    // 127; the test sees both as the status.
    if (fi < 0 || fo < 0 || fe < 0 || ::chdir(data_.c_str()) != 0) ::_exit(126);
    ::dup2(fi, 0);
    ::dup2(fo, 1);
    ::dup2(fe, 2);
    ::unsetenv("KOVEX_PRINTER");
    // Applied after KOVEX_PRINTER is cleared, so a printer from the outer environment never gets
    // through but one set by SetEnv does.
    for (const auto& [k, v] : env_) {
      if (v.empty())
        ::unsetenv(k.c_str());
      else
        ::setenv(k.c_str(), v.c_str(), 1);
    }
    // The user is changed last: once root is given up, the process may no longer change its
    // groups.
    if (unprivileged_ && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
    if (input_through_pipe_) {
      // The program's path arrives as $0, which spares quoting it into the script. The pipeline
      // ends with the program's own status, not that of cat.
      const char* script = "cat <&0 | exec \"$0\"";
      ::execl("/bin/sh", "sh", "-c", script, exe.c_str(), static_cast<char*>(nullptr));
    } else {
      char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
      ::execv(exe.c_str(), argv);
    }
    ::_exit(127);
  }
  ::setpgid(pid, pid);

  Result r;
  int status = 0;
  // The steady clock does not jump when the system time is set, so the limit holds.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  for (;;) {
    pid_t w = ::waitpid(pid, &status, WNOHANG);
    if (w == pid) break;
    // The negative number addresses the whole group. The second wait then collects the killed
    // child and fills in status.
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      r.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Follows the shell's way of telling a signal: a program killed after a timeout by signal 9
  // gives 137.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.screen = ReadFile(out);
  r.errors = ReadFile(err);
  return r;
}

bool Session::Exists(const std::string& name) const { return fs::exists(data_ / name); }

Record Session::Bytes(const std::string& name) const {
  std::string s = ReadFile(data_ / name);
  return Record(s.begin(), s.end());
}

std::string Session::Text(const std::string& name) const { return ReadFile(data_ / name); }

void Session::Put(const std::string& name, const Record& bytes) const {
  WriteFile(data_ / name, std::string(bytes.begin(), bytes.end()));
}

void Session::PutControl(const ControlRecord& c) const { Put(kControlFile.name, EncodeControl(c)); }

ControlRecord Session::Control() const { return DecodeControl(Bytes(kControlFile.name)); }

std::vector<std::string> Session::Files() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(data_)) names.push_back(e.path().filename().string());
  // A folder is listed in no particular order, so the names are sorted to let tests compare whole
  // lists.
  std::sort(names.begin(), names.end());
  return names;
}

// Reads back what the recorders wrote, oldest start first. With no count file nothing was started,
// and the list is empty.
std::vector<Started> Session::Starts() const {
  std::vector<Started> out;
  const std::string count = ReadFile(records_ / "count");
  const int n = count.empty() ? 0 : std::atoi(count.c_str());
  for (int i = 1; i <= n; ++i) {
    const std::string base = std::to_string(i);
    Started s;
    s.program = ReadFile(records_ / (base + ".name"));
    while (!s.program.empty() && s.program.back() == '\n') s.program.pop_back();
    // Tells a missing control file from an empty one. The bytes are decoded in both cases, so look
    // at this flag before relying on ctl.
    s.had_control = fs::exists(records_ / (base + ".ctr"));
    const std::string ctr = ReadFile(records_ / (base + ".ctr"));
    s.control_bytes = Record(ctr.begin(), ctr.end());
    s.ctl = DecodeControl(s.control_bytes);
    // What the starting program had not yet read of its answers; empty too when the input was a
    // terminal.
    s.input_left = ReadFile(records_ / (base + ".input"));
    out.push_back(std::move(s));
  }
  return out;
}

std::optional<Started> Session::LastStart() const {
  std::vector<Started> all = Starts();
  if (all.empty()) return std::nullopt;
  return all.back();
}

}  // namespace kovex::testing::e2e
