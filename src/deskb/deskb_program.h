// Planning program DESKB: module 5, education expense planning, an
// EducationModule driven by the option loop. It starts in module 5 when the
// control record selects it and at its subjects menu otherwise.
#pragma once

#include "common/console.h"
#include "common/data_store.h"
#include "common/flow.h"
#include "common/program_profile.h"

namespace kovex {

// DESKB's menu heading, messages, prompts and save sequence.
ProgramProfile DeskbProfile();

// The whole program's flow, as main runs it.
Outcome RunDeskb(Console& con, DataStore& store);

}  // namespace kovex
