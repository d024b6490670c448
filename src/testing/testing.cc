// Temporary data folders for tests.
#include "testing/testing.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kovex::testing {

ControlRecord StartingControl(float mode_flag, float selected_module, float run_mode, float printer_type) {
  // Presentation flag, disk setup and return code are not named, so they stay 0.
  return ControlOf({.run_mode = run_mode,
                    .selected_module = selected_module,
                    .value5 = 11,
                    .value6 = 12,
                    .mode_flag = mode_flag,
                    .value9 = 13,
                    .printer_type = printer_type});
}

ControlRecord ControlOf(const ControlValues& v) {
  ControlRecord c;
  // The position decides the meaning: value5 lands at index 4, the mode flag at 6 and value9 at 8.
  // All are floats, so two swapped entries would still compile.
  c.value = {v.run_mode, v.presentation_flag, v.selected_module, v.disk_setup, v.value5,
             v.value6,   v.mode_flag,         v.return_code,     v.value9,     v.printer_type};
  return c;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kovex-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in tmpl itself, so the path can be taken from it only after the
  // call.
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // With an error code remove_all reports a failure instead of throwing, which in a destructor
  // would end the test process.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

Record TempDir::Bytes(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return Record(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempDir::Text(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempDir::Put(const std::string& name, const Record& bytes) const {
  // Opening truncates, so a longer file already there under that name leaves no tail.
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kovex::testing
