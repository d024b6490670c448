#include "cli/bash_completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "testing/shell.h"
#include "testing/testing.h"

namespace kovex::cli {
namespace {

using namespace ::kovex::testing;
namespace fs = std::filesystem;

// The script of the command table, run by bash in a folder that holds a file
// and a folder.
struct Completion {
  TempDir t;
  Completion() {
    std::ofstream(t / "kovex.bash") << BashCompletion(Commands());
    std::ofstream(t / "plan.json") << "{}";
    fs::create_directory(t / "saved");
  }
  // What completes the last of `words` (the line typed so far, "kovex" first).
  std::set<std::string> operator()(const std::vector<std::string>& words) const {
    std::string array;
    for (const std::string& w : words) array += " " + ShellQuote(w);
    const std::string script = "source kovex.bash && COMP_WORDS=(" + array +
                               ") && COMP_CWORD=" + std::to_string(words.size() - 1) +
                               " && _kovex && printf '%s\\n' \"${COMPREPLY[@]}\"";
    ShellResult r = Shell("cd " + ShellQuote(t.path().string()) + " && bash --norc -c " + ShellQuote(script));
    EXPECT_EQ(r.status, 0) << script;
    std::set<std::string> got;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) got.insert(line);
    return got;
  }
};

bool IsOption(const CommandOption& o) { return o.name[0] == '-'; }

// Whatever the table holds: every subcommand completes, and after it every
// one of its options and the command's own, and what each option's text may
// be.
TEST(BashCompletion, EverySubcommandAndOptionOfTheTableCompletes) {
  Completion complete;
  std::set<std::string> names;
  for (CommandMaker make : Commands()) names.insert(make().name);
  EXPECT_EQ(complete({"kovex", ""}), names);

  for (CommandMaker make : Commands()) {
    const Command c = make();
    std::set<std::string> want = {"--data", "-h", "--help"};
    for (const CommandOption& o : c.options)
      if (IsOption(o))
        for (const std::string& n : OptionNames(o)) want.insert(n);
    EXPECT_EQ(complete({"kovex", c.name, "-"}), want) << c.name;
    EXPECT_EQ(complete({"kovex", "--data", "d", c.name, "--demo", "-"}), want) << c.name << " after other words";

    for (const CommandOption& o : c.options) {
      if (!IsOption(o) || !(o.value || o.values)) continue;
      const std::string option = OptionNames(o).back();
      std::set<std::string> text;
      if (!o.choices.empty()) text.insert(o.choices.begin(), o.choices.end());
      else if (o.type_name == "FILE") text = {"plan.json"};
      EXPECT_EQ(complete({"kovex", c.name, option, o.choices.empty() ? "pl" : ""}), text) << c.name << " " << option;
    }
    // An argument is a file.
    const bool has_argument = std::any_of(c.options.begin(), c.options.end(), [](auto& o) { return !IsOption(o); });
    EXPECT_EQ(complete({"kovex", c.name, "pl"}), has_argument ? std::set<std::string>{"plan.json"}
                                                               : std::set<std::string>{})
        << c.name;
  }
}

TEST(BashCompletion, TheCommandsOwnOptionsAndTheDataFolder) {
  Completion complete;
  EXPECT_EQ(complete({"kovex", "-"}), (std::set<std::string>{"--data", "-h", "--help", "--version"}));
  EXPECT_EQ(complete({"kovex", "--data", ""}), std::set<std::string>{"saved"}) << "folders only";
  EXPECT_EQ(complete({"kovex", "--data", "saved", "ex"}), std::set<std::string>{"export"});
  EXPECT_EQ(complete({"kovex", "export", "--data", ""}), std::set<std::string>{"saved"});
}

}  // namespace
}  // namespace kovex::cli
