// KOVEX, the program the user starts: the planning main menu (planning in
// regular or demonstration mode, the main utilities menu, leaving) and the
// main utilities menu, where the printer type and the disk set-up are set.
// The settings live in OPNS.CTR itself.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"

namespace kovex {

Outcome RunKovex(Console& con, DataStore& store);

}  // namespace kovex
