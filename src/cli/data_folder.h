// Where the kovex command keeps the household's data files: the folder it
// starts the planner in. The programs started directly keep theirs in the
// current folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kovex::cli {

// Looks up one environment variable; nullopt when it is not set.
using Env = std::function<std::optional<std::string>(std::string_view name)>;

// The environment of this process.
Env ProcessEnv();

struct DataFolder {
  std::filesystem::path path;  // absolute
  std::string source;          // what chose it: "--data", "KOVEX_DATA", ...
};

// The data folder: `option` (--data DIR) when given, else $KOVEX_DATA, else
// $XDG_DATA_HOME/kovex when that is an absolute path, else
// ~/.local/share/kovex (HOME, else the user's home from the password file).
// Relative folders are taken from `cwd`.
DataFolder ChooseDataFolder(const Env& env, const std::string& option, const std::filesystem::path& cwd);

// Creates `folder` and any missing parent with mode 0700; a folder that
// already exists is left as it is. Returns the reason on failure, else empty.
std::string MakeDataFolder(const std::filesystem::path& folder);

}  // namespace kovex::cli
