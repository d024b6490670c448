// KOVEXM: the menu program.
#include "common/program_main.h"
#include "kovexm/kovexm.h"

int main() { return kovex::ProgramMain("KOVEXM", kovex::RunKovexm); }
