// Writing and reading the printer index's lines.
#include "common/printer_index.h"

#include <charconv>

namespace kovex {

std::string PrinterIndexPath(const std::string& printer_path) { return printer_path + ".idx"; }

std::string PrinterIndexLine(const Printout& p) {
  std::string line = std::to_string(p.start) + " " + std::to_string(p.lines);
  if (p.dated()) line += " " + p.when + " " + p.program + " " + std::to_string(p.module);
  return line + "\n";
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

// One blank, then a word of the characters `allowed` of exactly `length`
// characters (any length when 0), taken off `s`.
std::optional<std::string> TakeWord(std::string_view& s, std::string_view allowed, size_t length = 0) {
  if (s.empty() || s.front() != ' ') return std::nullopt;
  s.remove_prefix(1);
  size_t n = s.find_first_not_of(allowed);
  if (n == std::string_view::npos) n = s.size();
  if (n == 0 || (length != 0 && n != length)) return std::nullopt;
  std::string word(s.substr(0, n));
  s.remove_prefix(n);
  return word;
}

}  // namespace

std::optional<std::vector<Printout>> ParsePrinterIndex(std::string_view text) {
  std::vector<Printout> entries;
  while (!text.empty()) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // a line cut short
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    Printout p;
    std::optional<uint64_t> start = TakeNumber(line);
    if (!start || line.empty() || line.front() != ' ') return std::nullopt;
    line.remove_prefix(1);
    std::optional<uint64_t> lines = TakeNumber(line);
    if (!lines) return std::nullopt;
    p.start = *start;
    p.lines = *lines;
    if (!line.empty()) {
      auto date = TakeWord(line, "0123456789-", 10);
      auto time = TakeWord(line, "0123456789:", 8);
      auto program = TakeWord(line, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
      auto module = TakeWord(line, "0123456789");
      if (!date || !time || !program || !module || module->size() > 2 || !line.empty()) return std::nullopt;
      p.when = *date + " " + *time;
      p.program = *program;
      p.module = std::stoi(*module);
    }
    entries.push_back(std::move(p));
  }
  return entries;
}

}  // namespace kovex
