// DESKD: see companions/not_in_version.h.
#include "common/program_main.h"
#include "companions/not_in_version.h"

// Passes RunDeskd to ProgramMain, whose result becomes the exit status.
int main() { return kovex::ProgramMain("DESKD", kovex::RunDeskd); }
