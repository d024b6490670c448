// One program of the family run in-process for a test: a temporary data
// folder with a control record, a scripted device, and the control record
// the program left behind.
#pragma once

#include <string>
#include <vector>

#include "common/console.h"
#include "common/control_record.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex::testing {

template <Outcome (*RunProgram)(Console&, DataStore&)>
struct ProgramSession {
  TempDir dir;
  DataStore store{dir.path()};
  TestDevice dev;
  Console con{dev};

  // OPNS.CTR as StartingControl makes it.
  void Control(float mode_flag, float selected_module, float run_mode = 2, float printer_type = 0) {
    ASSERT_TRUE(IsOk(WriteControl(store, StartingControl(mode_flag, selected_module, run_mode, printer_type))));
  }
  Outcome Run(const std::vector<std::string>& answers) {
    for (const std::string& a : answers) dev.Answer(a);
    return RunProgram(con, store);
  }
  ControlRecord Ctl() { return ReadControl(store); }
};

}  // namespace kovex::testing
