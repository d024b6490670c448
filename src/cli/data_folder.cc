// Choosing and creating the kovex command's data folder.
#include "cli/data_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kovex::cli {

namespace fs = std::filesystem;

Env ProcessEnv() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* v = std::getenv(std::string(name).c_str());
    if (!v) return std::nullopt;
    return std::string(v);
  };
}

namespace {

// An unset variable and one set to "" both come back empty, so the callers need one test.
std::string NonEmpty(const Env& env, std::string_view name) {
  std::optional<std::string> v = env(name);
  return v ? *v : std::string();
}

std::string HomeFolder(const Env& env) {
  std::string home = NonEmpty(env, "HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

}  // namespace

DataFolder ChooseDataFolder(const Env& env, const std::string& option, const fs::path& cwd) {
  DataFolder d;
  if (!option.empty()) {
    d = {option, "--data"};
  } else if (std::string k = NonEmpty(env, "KOVEX_DATA"); !k.empty()) {
    d = {k, "KOVEX_DATA"};
  } else if (fs::path x = NonEmpty(env, "XDG_DATA_HOME"); x.is_absolute()) {
    // An unset or relative XDG_DATA_HOME is not absolute and falls to the default, while a
    // relative KOVEX_DATA is kept and joined to `cwd` below.
    d = {x / "kovex", "XDG_DATA_HOME"};
  } else {
    d = {fs::path(HomeFolder(env)) / ".local/share/kovex", "default"};
  }
  if (d.path.is_relative()) d.path = cwd / d.path;
  // Works on the text alone: "/w/../up" becomes "/up" without a look at the disk.
  d.path = d.path.lexically_normal();
  // "/w/rel/d/" ends in an empty filename, so its parent is "/w/rel/d"; "/" has no relative part
  // and stays.
  if (d.path.has_relative_path() && !d.path.has_filename()) d.path = d.path.parent_path();  // no trailing slash
  return d;
}

std::string MakeDataFolder(const fs::path& folder) {
  fs::path at;
  for (const fs::path& part : folder) {
    at /= part;
    // EEXIST also comes back for a plain file, so the loop goes on and the stat below checks what
    // the last part is.
    if (::mkdir(at.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return at.string() + ": " + std::strerror(errno);
  }
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) return folder.string() + ": " + std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return folder.string() + ": not a folder";
  return {};
}

}  // namespace kovex::cli
