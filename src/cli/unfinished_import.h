// An import cut short (its journal in the data folder, see
// DataStore::WriteAllOrNothing), as the kovex command's subcommands meet it:
// one that writes the data files finishes it first, one that only reads
// them says so and stops.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "cli/cli.h"

namespace kovex {
class DataStore;
}

namespace kovex::cli {

// For a subcommand that writes the data files, with the session lock held
// and before anything is read: finishes an import cut short, naming the
// files it put in place on Context::err. Returns kExitOk, or kExitIoError after saying on
// Context::err why it could not ("kovex NAME: ...").
int FinishUnfinishedImport(Context& ctx, DataStore& store, std::string_view command);

// For a subcommand that only reads them: kExitOk when no import was cut
// short, else kExitTempFail after saying so (CutShortMessage).
int StopAtUnfinishedImport(Context& ctx, DataStore& store, std::string_view command);

// "an import into DATA was cut short; start the planner, or run kovex
// import again, to finish it".
std::string CutShortMessage(const std::filesystem::path& data);

}  // namespace kovex::cli
