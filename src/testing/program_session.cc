// The in-process session of one program.
#include "testing/program_session.h"

#include <gtest/gtest.h>

namespace kovex::testing {

// ASSERT_TRUE leaves only this function: a failed write marks the test failed, but the caller's
// next line still runs.
void ProgramSession::Control(const ControlRecord& c) { ASSERT_TRUE(IsOk(WriteControl(store, c))); }

void ProgramSession::Control(float mode_flag, float selected_module, float run_mode, float printer_type) {
  Control(StartingControl(mode_flag, selected_module, run_mode, printer_type));
}

Outcome ProgramSession::Run(const std::vector<std::string>& answers) {
  for (const std::string& a : answers) dev.Answer(a);
  Outcome o = RunProgram();
  EXPECT_EQ(dev.answers_left(), 0u) << "answers the program never asked for";
  return o;
}

void ProgramSession::RunAsFarAsAnswersGo(const std::vector<std::string>& answers) {
  for (const std::string& a : answers) dev.Answer(a);
  try {
    outcome = RunProgram();
  } catch (const EndOfInput&) {
    // Clears the outcome of an earlier run too, so an empty optional means that these answers ran
    // out before the program ended.
    outcome.reset();
  }
}

}  // namespace kovex::testing
