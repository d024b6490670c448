// kovex-snapshot REASON: a snapshot of the data files of the current folder
// into its history, for KOVEXM, which runs it under the session it holds
// just before the delete-all-data utility erases the files. KOVEXM is linked
// static-PIE for its many starts; the history's SQLite stays out of it, in
// this program. Warnings go to standard error; the status is always 0, so
// that a history that cannot be kept never stops the erasure.
#include <string>

#include "history/snapshot.h"

int main(int argc, char** argv) {
  const std::string reason = argc > 1 ? argv[1] : "delete";
  kovex::history::SnapshotForProgram("KOVEXM", reason);
  return 0;
}
