// Bash completion of the kovex command, written from its table of commands
// (commands.cc) and its own options, so that every subcommand and option
// completes, whoever adds it: the subcommands, each one's options, the words
// of an option with choices, directories after --data, files after an
// option whose text is a FILE and for a subcommand's arguments.
#pragma once

#include <span>
#include <string>

#include "cli/cli.h"

namespace kovex::cli {

// The bash script: a completion function for the command `kovex`, installed
// as share/bash-completion/completions/kovex.
std::string BashCompletion(std::span<const CommandMaker> commands);

}  // namespace kovex::cli
