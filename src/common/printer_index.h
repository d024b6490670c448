// The index beside a printer file: where each printout (one printed
// illustration) starts in the file and how many lines it has, one line per
// printout, "FIRST-BYTE LINES". The printer file itself stays plain text,
// exactly as printed; the index lets its pages be told apart again (a
// laser page of 63 lines and a regular one of 66 look alike in the text).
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
  bool operator==(const Printout&) const = default;
};

// The printer file's name with ".idx" added.
std::string PrinterIndexPath(const std::string& printer_path);

// One line of the index, with its line end.
std::string PrinterIndexLine(const Printout& p);

// The entries of an index, or nullopt when a line is not two whole numbers.
std::optional<std::vector<Printout>> ParsePrinterIndex(std::string_view text);

}  // namespace kovex
