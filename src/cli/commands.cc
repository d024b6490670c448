// The table of the kovex command's subcommands: one line per subcommand, each
// the registration function of its own files (see cli.h), in the order the
// help lists them.
#include <vector>

#include "cli/cli.h"
#include "cli/projection_command.h"
#include "cli/pdf_command.h"
#include "cli/transfer_commands.h"

namespace kovex::cli {

std::span<const CommandAdder> Commands() {
  static const std::vector<CommandAdder> commands = {
      AddProjectionCommand,
      AddExportCommand,
      AddImportCommand,
      AddPdfCommand,
  };
  return commands;
}

}  // namespace kovex::cli
