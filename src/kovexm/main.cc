// KOVEXM: the menu program.
#include "common/program_main.h"
#include "history/snapshot.h"
#include "kovexm/kovexm.h"

int main() {
  return kovex::ProgramMain("KOVEXM", [](kovex::Console& con, kovex::DataStore& store) {
    return kovex::RunKovexm(con, store, [] { kovex::history::SnapshotForProgram("KOVEXM", "delete"); });
  });
}
