// KOVEXM's session for tests (testing/program_session.h).
#pragma once

#include <functional>

#include "kovexm/kovexm.h"
#include "testing/program_session.h"

namespace kovex::testing {

struct KovexmSession : ProgramSession {
  // Kovexm's before_erasure.
  std::function<void()> before_erasure;

 private:
  Outcome RunProgram() override { return RunKovexm(con, store, before_erasure); }
};

}  // namespace kovex::testing
