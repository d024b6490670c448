// Finishing, or stopping at, an import cut short.
#include "cli/unfinished_import.h"

#include <string>

#include "common/data_store.h"

namespace kovex::cli {

// A note can come with success, so it is printed and the status stays kExitOk; only a failed
// FinishImport gives kExitIoError, and then any note is dropped.
int FinishUnfinishedImport(Context& ctx, DataStore& store, std::string_view command) {
  std::string note;
  if (Status done = store.FinishImport(&note); !done.ok()) {
    ctx.err << "kovex " << command << ": " << done.error() << "\n";
    return kExitIoError;
  }
  if (!note.empty()) ctx.err << "kovex " << command << ": " << note << "\n";
  return kExitOk;
}

// Never calls FinishImport, so a command that only reads leaves the finishing to one that writes.
int StopAtUnfinishedImport(Context& ctx, DataStore& store, std::string_view command) {
  if (!store.ImportUnfinished()) return kExitOk;
  ctx.err << "kovex " << command << ": " << CutShortMessage(store.dir()) << "\n";
  return kExitTempFail;
}

std::string CutShortMessage(const std::filesystem::path& data) {
  return "an import into " + data.string() + " was cut short; start the planner, or run kovex import again, to finish it";
}

}  // namespace kovex::cli
