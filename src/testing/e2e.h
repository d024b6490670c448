// End-to-end test harness: runs the built programs (found in KOVEX_BIN) as a
// user's session would, in a fresh data folder with scripted standard input,
// and reads back their screens, standard error, data files and printer file.
//
// Every program of the family is started from a programs folder of the
// session (KOVEX_PROGRAMS). By default each name there is a recorder: a small
// shell script that saves the OPNS.CTR it was started with and the input
// left for it, prints "[NAME started]" and ends with status 0. UseReal()
// puts the built program in its place, so a test picks which chain targets
// run for real and which only record how they were started.
//
//   e2e::Session s;
//   s.UseReal("KOVEXM");
//   s.PutControl(ControlOf({.run_mode = 2, .disk_setup = 5, .mode_flag = 4}));
//   e2e::Result r = s.Run("KOVEXM", {"6"});
//   EXPECT_EQ(s.LastStart()->program, "DESKC");
//   EXPECT_EQ(s.LastStart()->ctl.selected_module(), 6);
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "common/control_record.h"
#include "common/fields.h"
#include "testing/testing.h"

namespace kovex::testing::e2e {

// The folder of the built programs (KOVEX_BIN; set for every kovex_test).
std::filesystem::path BinDir();
// True when `program` has been built there (DESKA and DESKC may not be yet).
bool Built(const std::string& program);

struct Result {
  int status = -1;         // exit status; 128 + signal when killed
  bool timed_out = false;  // killed after the time limit
  std::string screen;      // standard output: the transcript, '\f' per clear
  std::string errors;      // standard error

  // The screens of the transcript, split at each clear (empty ones dropped).
  std::vector<std::string> Screens() const;
  std::string LastScreen() const;
  // How many times `text` occurs in the transcript.
  size_t Count(const std::string& text) const;
};

// One start of a recorder program.
struct Started {
  std::string program;
  bool had_control = false;   // OPNS.CTR existed when it was started
  Record control_bytes;       // OPNS.CTR as it stood
  ControlRecord ctl;          // the same, decoded
  std::string input_left;     // the standard input that remained for it
};

class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Replaces the recorder of `program` by the built program.
  void UseReal(const std::string& program);
  void UseReal(std::initializer_list<std::string> programs);
  // Takes `program` out of the programs folder (a chain to it then fails).
  void Remove(const std::string& program);
  // Sets (or, with an empty value, removes) a variable for the programs.
  // KOVEX_PROGRAMS is the session's programs folder; KOVEX_PRINTER is unset
  // unless set here, so printer lines go to PRINTER.TXT in the data folder.
  void SetEnv(const std::string& name, const std::string& value);

  // Standard input of the runs: a regular file (the default) or, when on, a
  // pipe that a separate process writes the input into.
  void InputThroughPipe(bool on) { input_through_pipe_ = on; }

  // When the tests run as root, runs the programs from here on as the
  // unprivileged user 65534 (nobody), so that file permissions hold for them;
  // the data folder and what is in it at each run are handed to that user,
  // and programs put in with UseReal afterwards are copies it can run. For
  // any other user nothing changes.
  // Returns the user id the programs run as.
  uid_t RunUnprivileged();

  // Starts `program` in the data folder with the answers on standard input,
  // each ended by a line end, and waits for it (and every program it chains
  // to) to end; after the time limit the whole group is killed.
  Result Run(const std::string& program, const std::vector<std::string>& answers,
             double time_limit_seconds = 30);
  // The same with standard input given as it stands (e.g. a last line
  // without its line end, or nothing at all).
  Result RunInput(const std::string& program, const std::string& input, double time_limit_seconds = 30);

  // Data folder.
  const std::filesystem::path& data() const { return data_; }
  bool Exists(const std::string& name) const;
  Record Bytes(const std::string& name) const;
  std::string Text(const std::string& name) const;
  void Put(const std::string& name, const Record& bytes) const;
  void PutControl(const ControlRecord& c) const;  // see ControlOf (testing/testing.h)
  ControlRecord Control() const;  // OPNS.CTR as it stands now
  // File names in the data folder, sorted.
  std::vector<std::string> Files() const;

  // Every recorder start so far, in order, and the last one.
  std::vector<Started> Starts() const;
  std::optional<Started> LastStart() const;

  const std::filesystem::path& programs() const { return programs_; }

 private:
  void WriteRecorder(const std::string& program) const;

  TempDir root_;
  std::filesystem::path data_, programs_, records_, io_;
  std::map<std::string, std::string> env_;
  int runs_ = 0;
  bool input_through_pipe_ = false;
  bool unprivileged_ = false;
};

}  // namespace kovex::testing::e2e
