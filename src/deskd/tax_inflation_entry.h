// The entry page of module 9, the tax and inflation impact: the amount
// invested and the years.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "deskd/deskd_state.h"

namespace kovex {

void RunTaxInflationEntry(Console& con, const ControlRecord& ctl, DeskdState& s);

}  // namespace kovex
