// The two entry pages of module 7, capital needs: the needs at death, then
// the income for the family and the resources.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "deskd/deskd_state.h"

namespace kovex {

void RunCapitalNeedsEntry(Console& con, const ControlRecord& ctl, DeskdState& s);

}  // namespace kovex
