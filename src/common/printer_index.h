// The index beside a printer file: where each printout (one printed
// illustration) starts in the file and how many lines it has, and when and
// by which program and module it was printed, one line per printout:
// "FIRST-BYTE LINES DATE TIME PROGRAM MODULE" ("0 66 2026-12-21 06:07:18
// DESKA 2"). A line of the first two fields alone (as older indexes hold)
// is an undated printout. The printer file itself stays plain text, exactly
// as printed; the index lets its pages be told apart again (a laser page of
// 63 lines and a regular one of 66 look alike in the text).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovex {

struct Printout {
  uint64_t start = 0;  // byte offset of its first line in the printer file
  uint64_t lines = 0;
  std::string when = {};     // "2026-12-21 06:07:18"; empty for an undated printout
  std::string program = {};  // "DESKA"
  int module = 0;
  bool dated() const { return !when.empty(); }
  bool operator==(const Printout&) const = default;
};

// The printer file's name with ".idx" added.
std::string PrinterIndexPath(const std::string& printer_path);

// One line of the index, with its line end.
std::string PrinterIndexLine(const Printout& p);

// The entries of an index, or nullopt when a line is neither two whole
// numbers nor those followed by a date, a time, a program name and a module
// number.
std::optional<std::vector<Printout>> ParsePrinterIndex(std::string_view text);

}  // namespace kovex
