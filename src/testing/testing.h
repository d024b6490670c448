// Test helpers: a fresh temporary data folder per test, removed afterwards,
// and small readers of files in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/control_record.h"
#include "common/fields.h"
#include "common/status.h"

namespace kovex::testing {

// The control record a planning program is started with in a test: run mode,
// selected module, mode flag and printer type as given, and the values that
// every program only carries (5, 6 and 9) at 11, 12 and 13, so that a
// program that loses one shows.
ControlRecord StartingControl(float mode_flag, float selected_module, float run_mode = 2, float printer_type = 0);

// Passes when the status is ok; else fails, showing its error text.
inline ::testing::AssertionResult IsOk(const Status& s) {
  if (s.ok()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "failed: " << s.error();
}

// A failed status's error text, for comparing with the one expected;
// "(done)" for one that did not fail.
inline std::string ErrorOf(const Status& s) { return s.ok() ? "(done)" : s.error(); }

// The ten values of a control record by their names, in the record's
// order; a value not named is 0. Values 5, 6 and 9 have no meaning: every
// program only carries them.
struct ControlValues {
  float run_mode = 0;
  float presentation_flag = 0;
  float selected_module = 0;
  float disk_setup = 0;
  float value5 = 0;
  float value6 = 0;
  float mode_flag = 0;
  float return_code = 0;
  float value9 = 0;
  float printer_type = 0;
};

// ControlOf({.run_mode = 2, .selected_module = 7, .mode_flag = 4})
ControlRecord ControlOf(const ControlValues& v);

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

}  // namespace kovex::testing
