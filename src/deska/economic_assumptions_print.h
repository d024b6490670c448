// The printed page of the economic assumptions: the rates and the emergency
// fund set against its guideline.
#pragma once

#include "deska/deska_figures.h"

namespace kovex {

class Printer;

// Prints the page with the rates of the last showing of the summary, the
// comparison of F(4) with the guideline, and twenty-five empty lines.
void PrintEconomicAssumptions(Printer& p, const DeskaFigures& f);

}  // namespace kovex
