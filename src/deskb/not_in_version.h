// DESKB (module 5) and DESKD (modules 7 to 10): modules that are not part of
// this version. Each shows one screen saying so, waits for Return and hands
// control on as a total analysis or a single module requires.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"

namespace kovex {

Outcome RunDeskb(Console& con, DataStore& store);
Outcome RunDeskd(Console& con, DataStore& store);

}  // namespace kovex
