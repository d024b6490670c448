// The real device: screen on standard output, keyboard on standard input
// (read a byte at a time, so that a chained program gets exactly the answers
// that remain; at a terminal through the line editor), printer lines
// appended to a file.
#pragma once

#include <memory>
#include <string>

#include "common/console.h"
#include "common/line_editor.h"

namespace kovex {

class StdDevice : public Device {
 public:
  // printer_path: the file printer lines are appended to.
  explicit StdDevice(std::string printer_path);

  void Write(std::string_view text) override;
  void Clear() override;
  std::optional<std::string> ReadLine() override;
  void PrinterLine(std::string_view line) override;

 private:
  std::string printer_path_;
  bool out_is_terminal_;
  bool in_is_terminal_;
  bool printer_warned_ = false;
  // Set up when standard input and output are a terminal.
  std::unique_ptr<LineEditor> editor_;
  // What stands on the screen line since its start: the prompt.
  std::string line_so_far_;
};

// KOVEX_PRINTER when set, else PRINTER.TXT in the current directory.
std::string PrinterPathFromEnvironment();

}  // namespace kovex
