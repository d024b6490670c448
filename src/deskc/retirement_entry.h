// "Enter ALL Information" of module 6: the six data entry screens H(1) to
// H(11), with the projections shown while the user types. Each screen ends
// in the confirmation prompt; 1 repeats it with the values as they now stand.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "deskc/retirement_state.h"

namespace kovex {

// At the foot of every retirement entry screen.
inline constexpr const char* kRetirementConfirmation = "CORRECT=PRESS RETURN - REEDIT TYPE 1 AND PRESS RETURN  ";

// Runs screens 1 to 6 in turn and returns after the last is accepted.
void RunRetirementEntry(Console& con, const ControlRecord& ctl, RetirementState& s);

}  // namespace kovex
