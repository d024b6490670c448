// DESKB: planning program B (education expense planning).
#include "common/program_main.h"
#include "deskb/deskb_program.h"

int main() { return kovex::ProgramMain("DESKB", kovex::RunDeskb); }
