// One program of the family run in-process for a test: a temporary data
// folder with a control record, a scripted device, and what the program left
// behind. Each program's own session, beside the program
// (<program>/<program>_fixture.h), says how the program is started:
//
//   DeskdSession s;
//   s.Control(ControlOf({.run_mode = 2, .selected_module = 7, .mode_flag = 4}));
//   EXPECT_EQ(s.Run({"1", "15000", ...}), ChainOf("KOVEXM"));
//   EXPECT_EQ(s.Ctl().run_mode(), 7);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/control_record.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/shared_files.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex::testing {

// The outcome of a hand-over to `program`.
inline Outcome ChainOf(const char* program) { return Outcome{Outcome::Kind::kChain, program, 0}; }

class ProgramSession {
 public:
  ProgramSession() = default;
  ProgramSession(const ProgramSession&) = delete;
  ProgramSession& operator=(const ProgramSession&) = delete;
  virtual ~ProgramSession() = default;

  TempDir dir;
  DataStore store{dir.path()};
  TestDevice dev;
  Console con{dev};

  // OPNS.CTR as given, or as StartingControl makes it.
  void Control(const ControlRecord& c);
  void Control(float mode_flag, float selected_module, float run_mode = 2, float printer_type = 0);

  // Gives the answers and runs the program until it hands over or ends;
  // every answer must have been taken. EndOfInput when the answers run out
  // first.
  Outcome Run(const std::vector<std::string>& answers);
  // The same, but the answers may run out: `outcome` is then nullopt.
  void RunAsFarAsAnswersGo(const std::vector<std::string>& answers);
  std::optional<Outcome> outcome;

  ControlRecord Ctl() { return ReadControl(store); }
  SharedFiles Shared() { return ReadSharedFiles(store); }
  const std::string& Screen() const { return dev.screen(); }
  bool Shows(const std::string& text) const { return Contains(dev.screen(), text); }

 private:
  // Starts the program on con and store and runs its flow to the end.
  virtual Outcome RunProgram() = 0;
};

}  // namespace kovex::testing
