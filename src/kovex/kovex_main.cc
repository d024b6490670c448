// KOVEX: see kovex/main_menu.h.
#include "common/program_main.h"
#include "kovex/main_menu.h"

int main() { return kovex::ProgramMain("KOVEX", kovex::RunKovex); }
