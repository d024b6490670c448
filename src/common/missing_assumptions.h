// The screen a planning module shows when the economic assumptions it needs
// are missing (the before-tax yield or the inflation rate is 0): the user may
// enter the three rates there, or Return takes 8%, 5% and 25%. Any module
// whose figures grow at the after-tax yield and the inflation rate calls it
// before its computation; the title line is the calling module's.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "common/shared_files.h"

namespace kovex {

struct EconomicRates {
  float yield_rate = 0;    // F(1), before tax, percent
  float inflation = 0;     // F(2), percent
  float tax_bracket = 0;   // F(3), marginal, percent
  float after_tax_rate = 0;
};

// The three rates as GEN1.DAT holds them, the after-tax rate worked out from
// them.
EconomicRates TakeSharedRates(const SharedFiles& files);

// Puts the three rates into GEN1.DAT. A module that only uses the rates calls
// it only when they were entered at the screen below in the run, so that
// otherwise their bytes go back exactly as they came.
void PutSharedRates(SharedFiles& files, EconomicRates rates);

// At the foot of the screen.
inline constexpr const char* kAssumptionsConfirmation = "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ";

// True when a module cannot compute without the screen: the yield or the
// inflation rate is 0.
inline bool AssumptionsMissing(const EconomicRates& r) { return r.yield_rate == 0 || r.inflation == 0; }

// Shows the screen under the title line of `module`, reads the three rates
// (each by the rule of a prompt with a default) and repeats the screen while
// the confirmation answer is 1. A yield or bracket left at 0 or below is then
// held at 0.00001, so that the after-tax rate and what grows at it stay
// defined; the after-tax rate is worked out from the rates as entered.
EconomicRates EnterMissingAssumptions(Console& con, const ControlRecord& ctl, int module, EconomicRates rates);

}  // namespace kovex
