// The entry pages of modules 7, 8 and 9, driven from one table: each item
// shows its code, label and current value and takes the answer by its rule
// (an amount, a count of months or years, a linked item that offers a
// figure of the shared files, an item whose Return offers a default while
// it is 0); every page ends in the confirmation prompt.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "deskd/deskd_state.h"

namespace kovex {

// Runs the pages of module `module` (7, 8 or 9) in order; a page answered
// with 1 at its confirmation prompt is shown again with the values as they
// now stand.
void RunDeskdEntry(Console& con, const ControlRecord& ctl, DeskdState& s, int module);

}  // namespace kovex
