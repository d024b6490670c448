// Test helpers: a fresh temporary data folder per test, removed afterwards,
// and small readers of files in it.
#pragma once

#include <filesystem>
#include <string>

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

}  // namespace kovex
