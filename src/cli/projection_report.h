// The projection as text: the plain table for an 80-column screen and the
// CSV file with a row per year and scenario.
#pragma once

#include <string>

#include "cli/projection.h"

namespace kovex {

// A whole-dollar amount with thousands commas and no blanks: "$617,653",
// "-$1,200"; any float gives a finite text.
std::string Dollars(float v);

// A scenario's name with what it adds: "As planned", "With yearly additions
// of $7,758", "With lump sum now of $42,549".
std::string ScenarioTitle(const ScenarioProjection& s);

// "To last to age 95, yearly additions of $88,513", or why there are none.
std::string HorizonLine(const HorizonAdditions& h);

// Why the horizon has no yearly additions to give ("none needed", "no saving
// years left", ...); empty when it has them.
std::string HorizonNote(const HorizonAdditions& h);

// The planned scenario year by year (saving, then retirement up to the
// run-out year), a summary line for each of the three scenarios and the
// yearly additions that last to the horizon age. Lines end in "\n" and none
// is wider than 80 columns.
std::string ProjectionTable(const Projection& p);

// RFC 4180: a header line, then one line per year of each scenario, in the
// order of the scenarios (none for a remedy not offered), then the record
// "horizon,AGE,YEARLY_ADDITIONS,WHY NONE" (the additions that last to the
// horizon age, empty where none can be given; the reason empty where they
// are); every line ends in CR LF.
std::string ProjectionCsv(const Projection& p);

// One CSV field, quoted when it holds a comma, a quote or a line end.
std::string CsvField(const std::string& text);

}  // namespace kovex
