// DESKD: planning program D (capital needs, income protection, tax and
// inflation impact, recap).
#include "common/program_main.h"
#include "deskd/deskd_program.h"

int main() { return kovex::ProgramMain("DESKD", kovex::RunDeskd); }
