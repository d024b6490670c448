// Writing the bash completion of the kovex command.
#include "cli/bash_completion.h"

#include <vector>

namespace kovex::cli {

namespace {

bool IsOption(const CommandOption& o) { return !o.name.empty() && o.name[0] == '-'; }

std::string Joined(const std::vector<std::string>& words, const char* between) {
  std::string s;
  for (const std::string& w : words) s += (s.empty() ? "" : between) + w;
  return s;
}

// The shell words that complete the text of option `o` (at $cur).
std::string ValueCompletion(const CommandOption& o) {
  if (!o.choices.empty()) return "COMPREPLY=($(compgen -W '" + Joined(o.choices, " ") + "' -- \"$cur\"))";
  if (o.type_name == "DIR") return "_kovex_files -d";
  if (o.type_name == "FILE" || !IsOption(o)) return "_kovex_files -f";
  return "COMPREPLY=()";  // a number or a word of the user's
}

// The case of one subcommand (or, with an empty name, of none yet): what
// follows an option that takes a text, else its options or arguments.
std::string CommandCase(const std::string& name, const std::vector<CommandOption>& options,
                        const std::string& otherwise) {
  std::string s = "    " + (name.empty() ? std::string("''") : name) + ")\n";
  std::string after_option;
  std::vector<std::string> words;
  std::string argument;
  for (const CommandOption& o : options) {
    if (!IsOption(o)) {
      if (argument.empty()) argument = ValueCompletion(o);
      continue;
    }
    const std::vector<std::string> names = OptionNames(o);
    words.insert(words.end(), names.begin(), names.end());
    if (o.value || o.values)
      after_option += "        " + Joined(names, "|") + ") " + ValueCompletion(o) + "; return ;;\n";
  }
  if (!after_option.empty()) s += "      case $prev in\n" + after_option + "      esac\n";
  s += "      if [[ $cur == -* ]]; then\n";
  s += "        COMPREPLY=($(compgen -W '" + Joined(words, " ") + "' -- \"$cur\"))\n";
  s += "      else\n";
  s += "        " + (otherwise.empty() ? (argument.empty() ? "COMPREPLY=()" : argument) : otherwise) + "\n";
  s += "      fi\n      ;;\n";
  return s;
}

}  // namespace

std::string BashCompletion(std::span<const CommandMaker> commands) {
  std::string unused;
  const std::vector<CommandOption> top = CommandLevelOptions(&unused);
  std::vector<Command> table;
  std::vector<std::string> names;
  for (CommandMaker make : commands) {
    table.push_back(make());
    names.push_back(table.back().name);
  }
  // The options of the command that take a text, skipped with it while the
  // subcommand's name is looked for.
  std::vector<std::string> top_values;
  for (const CommandOption& o : top)
    if (o.value) {
      const std::vector<std::string> n = OptionNames(o);
      top_values.insert(top_values.end(), n.begin(), n.end());
    }

  std::string s =
      "# bash completion for kovex, made from its table of commands when it was built.\n"
      "\n"
      "# Files (-f) or folders (-d) that begin with $cur.\n"
      "_kovex_files() {\n"
      "  local IFS=$'\\n'\n"
      "  COMPREPLY=($(compgen \"$1\" -- \"$cur\"))\n"
      "  compopt -o filenames 2>/dev/null || :  # outside a completion, as in a test\n"
      "}\n"
      "\n"
      "_kovex() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "  local i command=\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    case ${COMP_WORDS[i]} in\n";
  if (!top_values.empty()) s += "      " + Joined(top_values, "|") + ") ((i++)) ;;\n";
  if (!names.empty()) s += "      " + Joined(names, "|") + ") command=${COMP_WORDS[i]}; break ;;\n";
  s += "    esac\n"
       "  done\n"
       "  case $command in\n";
  s += CommandCase("", top, "COMPREPLY=($(compgen -W '" + Joined(names, " ") + "' -- \"$cur\"))");
  // After a subcommand's name, its options and the command's own, but for
  // --version.
  std::vector<CommandOption> after;
  for (const CommandOption& o : top)
    if (o.name != kVersionOption) after.push_back(o);
  for (const Command& c : table) {
    std::vector<CommandOption> options = c.options;
    options.insert(options.end(), after.begin(), after.end());
    s += CommandCase(c.name, options, "");
  }
  s += "  esac\n"
       "}\n"
       "complete -F _kovex kovex\n";
  return s;
}

}  // namespace kovex::cli
