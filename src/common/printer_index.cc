// Writing and reading the printer index's lines.
#include "common/printer_index.h"

#include <charconv>

namespace kovex {

std::string PrinterIndexPath(const std::string& printer_path) { return printer_path + ".idx"; }

std::string PrinterIndexLine(const Printout& p) {
  return std::to_string(p.start) + " " + std::to_string(p.lines) + "\n";
}

namespace {

// A whole number of decimal digits at the front of `s`, taken off it.
std::optional<uint64_t> TakeNumber(std::string_view& s) {
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end == s.data()) return std::nullopt;
  s.remove_prefix(static_cast<size_t>(end - s.data()));
  return v;
}

}  // namespace

std::optional<std::vector<Printout>> ParsePrinterIndex(std::string_view text) {
  std::vector<Printout> entries;
  while (!text.empty()) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // a line cut short
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    std::optional<uint64_t> start = TakeNumber(line);
    if (!start || line.empty() || line.front() != ' ') return std::nullopt;
    line.remove_prefix(1);
    std::optional<uint64_t> lines = TakeNumber(line);
    if (!lines || !line.empty()) return std::nullopt;
    entries.push_back({*start, *lines});
  }
  return entries;
}

}  // namespace kovex
