// Temporary data folders for tests.
#include "testing/testing.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kovex::testing {

ControlRecord StartingControl(float mode_flag, float selected_module, float run_mode, float printer_type) {
  ControlRecord c;
  c.run_mode() = run_mode;
  c.selected_module() = selected_module;
  c.mode_flag() = mode_flag;
  c.printer_type() = printer_type;
  c.value[4] = 11;
  c.value[5] = 12;
  c.value[8] = 13;
  return c;
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "kovex-test-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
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
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kovex::testing
