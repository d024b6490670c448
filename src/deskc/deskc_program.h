// Planning program DESKC: module 6, retirement planning, a RetirementModule
// driven by the option loop. It starts in module 6 when the control record
// selects it and at its subjects menu otherwise.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/program_profile.h"

namespace kovex {

// DESKC's menu heading, messages, prompts and save sequence.
ProgramProfile DeskcProfile();

// The whole program's flow, as main runs it.
Outcome RunDeskc(Console& con, DataStore& store);

}  // namespace kovex
