// DESKB (module 5): a module that is not part of this version. It shows one
// screen saying so, waits for Return and hands control on as a total
// analysis or a single module requires.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"

namespace kovex {

Outcome RunDeskb(Console& con, DataStore& store);

}  // namespace kovex
