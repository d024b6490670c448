// The education summary screen and the printed illustration: a table with a
// column for each of the four students and one for the totals, under the
// rates it was worked out at.
#pragma once

#include "common/console.h"
#include "common/control_record.h"
#include "common/program.h"
#include "deskb/education_calc.h"

namespace kovex {

// The economic assumptions the figures were worked out at, in percent.
struct EducationRates {
  float yield = 0;        // before-tax yield rate
  float inflation = 0;
  float tax_bracket = 0;
  float after_tax = 0;    // (1 - tax bracket/100) x yield
};

// The summary screen, from the planner title line to its last figure row;
// the option block follows directly under it.
void ShowEducationSummary(Program& program, const EducationPlan& plan, const EducationRates& rates,
                          const EducationFunding& funding);

// The printed illustration: 56 lines of content, the SAMPLE heading unless
// the mode flag is 4, and the page end of the printer type (a laser printer
// gets 4 empty lines before and 3 after, any other printer 10 after), so a
// page is 66 lines, or 63 on a laser printer.
void PrintEducationIllustration(Printer& p, const ControlRecord& ctl, const EducationPlan& plan,
                                const EducationRates& rates, const EducationFunding& funding);

}  // namespace kovex
