// DESKD: see deskb/not_in_version.h.
#include "common/program_main.h"
#include "deskb/not_in_version.h"

int main() { return kovex::ProgramMain("DESKD", kovex::RunDeskd); }
