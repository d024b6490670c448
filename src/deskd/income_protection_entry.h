// The two entry pages of module 8, income protection: the income while
// disabled, then the waiting period and the length of protection.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "deskd/deskd_state.h"

namespace kovex {

void RunIncomeProtectionEntry(Console& con, const ControlRecord& ctl, DeskdState& s);

}  // namespace kovex
