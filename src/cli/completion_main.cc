// Writes the kovex command's bash completion to the file it is given (a
// step of the build; see packaging/CMakeLists.txt).
#include <fstream>
#include <iostream>

#include "cli/bash_completion.h"
#include "common/exit_status.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kovex_completion FILE\n";
    return kovex::kExitUsage;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << kovex::cli::BashCompletion(kovex::cli::Commands());
  out.close();
  if (!out) {
    std::cerr << "kovex_completion: cannot write " << argv[1] << "\n";
    return kovex::kExitCannotCreate;
  }
  return kovex::kExitOk;
}
