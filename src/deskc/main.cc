// DESKC: planning program C (retirement planning).
#include "common/program_main.h"
#include "deskc/deskc_program.h"

int main() { return kovex::ProgramMain("DESKC", kovex::RunDeskc); }
