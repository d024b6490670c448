// KOVEX: see companions/main_menu.h.
#include "common/program_main.h"
#include "companions/main_menu.h"

// Runs RunKovex through ProgramMain and exits with what that returns.
int main() { return kovex::ProgramMain("KOVEX", kovex::RunKovex); }
