// DESKB's session for tests (testing/program_session.h).
#pragma once

#include "deskb/deskb_program.h"
#include "testing/program_session.h"

namespace kovex::testing {

struct DeskbSession : ProgramSession {
 private:
  Outcome RunProgram() override { return RunDeskb(con, store); }
};

}  // namespace kovex::testing
