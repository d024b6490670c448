// DESKD's session for tests (testing/program_session.h).
#pragma once

#include "deskd/deskd_program.h"
#include "testing/program_session.h"

namespace kovex::testing {

struct DeskdSession : ProgramSession {
 private:
  Outcome RunProgram() override { return RunDeskd(con, store); }
};

}  // namespace kovex::testing
