// KOVEXM: the menu program.
#include "common/program_main.h"
#include "menu/kovexm.h"

int main() { return kovex::ProgramMain("KOVEXM", kovex::RunKovexm); }
