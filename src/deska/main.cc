// DESKA: planning program A (modules 2, 3 and 4).
#include "common/program_main.h"
#include "deska/deska.h"

int main() {
  return kovex::ProgramMain("DESKA", [](kovex::Console& con, kovex::DataStore& store) {
    kovex::Deska deska(con, store);
    return kovex::RunFlow(deska.Start());
  });
}
