// The recap's screen and printed page: one entry per module 2 to 9, its
// figures or "not yet planned".
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "common/program.h"
#include "deskd/recap_figures.h"

namespace kovex {

// The screen above the option block.
void ShowRecap(Program& program, const Recap& r);
void PrintRecap(Printer& p, const ControlRecord& ctl, const Recap& r);

}  // namespace kovex
