// The frame of a one-page printed illustration of the planning modules:
// the rule that opens and closes the page and its sections, the centred,
// underlined page heading (SAMPLE before it unless the mode flag is 4), and
// the empty lines that fill the page out to 66 lines (63 on a laser printer,
// which first gets four empty lines).
#pragma once

#include <string_view>

#include "common/console.h"
#include "common/control_record.h"

namespace kovex {

// Four blanks and 71 hyphens.
void PageRule(Printer& p);
// Laser printer: four empty lines; then the rule, the heading centred in 80
// columns and underlined, and an empty line.
void PageStart(Printer& p, const ControlRecord& ctl, std::string_view heading);
// The rule, then nine empty lines (two on a laser printer) and one more.
void PageEnd(Printer& p, const ControlRecord& ctl);

}  // namespace kovex
