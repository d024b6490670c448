// The education entry pages: the cost inflation G(0) for all students, then
// one page for each of the four students, G(1) to G(6). Every page ends in
// the confirmation prompt; 1 shows it again with the answers just given.
#pragma once

#include <string>

#include "common/console.h"
#include "common/control_record.h"
#include "common/module_registry.h"
#include "deskb/education_calc.h"

namespace kovex {

// Runs the five pages in order over the plan.
void RunEducationEntry(Console& con, const ControlRecord& ctl, EducationPlan& plan);

// Applies a typed name: Return keeps the name; anything else replaces it,
// kept printable and cut to 12 bytes at a character boundary (so a line of
// blanks clears it).
void ApplyNameAnswer(const std::string& answer, std::string& name);

}  // namespace kovex
