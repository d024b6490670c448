// Test helpers: a fresh temporary data folder per test, removed afterwards,
// and small readers of files in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/fields.h"

namespace kovex {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  // The whole file as bytes (empty when missing).
  Record Bytes(const std::string& name) const;
  void Put(const std::string& name, const Record& bytes) const;
  std::string Text(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The lines of a transcript or a file, clears (form feeds) left out.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else if (c != '\f') {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

inline bool HasLine(const std::string& screen, const std::string& line) {
  for (const std::string& l : Lines(screen))
    if (l == line) return true;
  return false;
}

inline bool Contains(const std::string& hay, const std::string& needle) {
  return hay.find(needle) != std::string::npos;
}

}  // namespace kovex
