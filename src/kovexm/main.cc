// KOVEXM: the menu program.
#include <iostream>

#include "common/program_main.h"
#include "kovexm/kovexm.h"

int main() {
  return kovex::ProgramMain("KOVEXM", [](kovex::Console& con, kovex::DataStore& store) {
    // The history's snapshot of the files, just before they are erased.
    return kovex::RunKovexm(con, store, [] {
      if (std::string why = kovex::RunHelper("kovex-snapshot", {"delete"}); !why.empty())
        std::cerr << "KOVEXM: history: no snapshot was taken: " << why << "\n";
    });
  });
}
