// KOVEX's session for tests (testing/program_session.h).
#pragma once

#include "kovex/main_menu.h"
#include "testing/program_session.h"

namespace kovex::testing {

struct KovexSession : ProgramSession {
 private:
  Outcome RunProgram() override { return RunKovex(con, store); }
};

}  // namespace kovex::testing
