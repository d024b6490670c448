// DESKC's session for tests (testing/program_session.h), with its data files
// prepared and read back, and the planner's worked example.
#pragma once

#include <string>
#include <vector>

#include "common/control_record.h"
#include "common/data_store.h"
#include "common/shared_files.h"
#include "deskc/deskc_program.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_state.h"
#include "testing/program_session.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex::testing {

// The planner's worked example: a 45-year-old retiring at 65 who wants 3000
// a month in today's dollars (yield 10, inflation 5, tax bracket 25).
inline RetirementFigures WorkedExampleFigures() {
  RetirementFigures f;
  f.current_age = 45;
  f.retirement_age = 65;
  f.retirement_age_entered = 65;
  f.desired_income = 3000;
  f.social_security = 1000;
  f.social_security_rate = 3;
  f.other_benefit = 500;
  f.reserved_cash = 50000;
  f.yearly_contribution = 2000;
  f.ira_additions = 2000;
  f.ira_rate = 8;
  f.pension_rate = 7;
  return f;
}

inline SharedFiles WorkedExampleShared() {
  SharedFiles sh;
  sh.set_before_tax_yield_rate(10);
  sh.set_inflation_rate(5);
  sh.set_marginal_tax_bracket(25);
  sh.set_total_cash_assets(12000);
  sh.set_total_investment_assets(8000);
  sh.set_vested_pension_interest(30000);
  sh.set_retirement_account_assets(20000);
  return sh;
}

struct DeskcSession : ProgramSession {
  void PutShared(const SharedFiles& sh) { ASSERT_TRUE(IsOk(WriteSharedFiles(store, sh))); }
  void PutRetirement(const RetirementFigures& f, const RetirementFileExtras& x = {}) {
    ASSERT_TRUE(IsOk(store.Write(kRetirementFile.name, EncodeRetirement(f, x))));
  }
  void PutWorkedExample() {
    PutShared(WorkedExampleShared());
    PutRetirement(WorkedExampleFigures());
  }
  RetirementFigures Retirement() {
    RetirementFigures f;
    RetirementFileExtras x;
    ReadRetirement(store, f, x);
    return f;
  }

 private:
  Outcome RunProgram() override { return RunDeskc(con, store); }
};

// The worked example as module 6 holds it once loaded: its own file's
// figures and those of the shared files.
inline RetirementFigures WorkedExample() {
  DeskcSession s;
  s.PutWorkedExample();
  RetirementState state;
  LoadRetirement(s.store, state);
  return state.fig;
}

}  // namespace kovex::testing
