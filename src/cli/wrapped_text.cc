// Wrapping text at blanks.
#include "cli/wrapped_text.h"

namespace kovex::cli {

std::string Wrapped(const std::string& text, int width, const std::string& indent) {
  std::string out, line;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(i, end - i);
    i = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      out += line + "\n";
      line = indent;
    }
    line += (line.empty() || line == indent ? "" : " ") + word;
  }
  if (!line.empty()) out += line + "\n";
  return out;
}

namespace {

// Where the text of `line` stands after its head (see WrappedLines).
size_t HeadLength(const std::string& line) {
  const size_t text = line.find_first_not_of(' ');
  if (text == std::string::npos) return 0;
  const size_t gap = line.find("  ", text);
  const size_t word_end = line.find(' ', text);
  if (gap != std::string::npos && gap == word_end) {
    const size_t after = line.find_first_not_of(' ', gap);
    if (after != std::string::npos) return after;
  }
  return text;
}

}  // namespace

std::string WrappedLines(const std::string& text, int width) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    const bool has_end = end != std::string::npos;
    if (!has_end) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (static_cast<int>(line.size()) <= width) {
      out += line;
    } else {
      const size_t head = HeadLength(line);
      // The head keeps at least 20 columns for the text, else the line is
      // wrapped under its first character.
      const size_t hang = static_cast<int>(head) + 20 <= width ? head : 0;
      std::string wrapped = Wrapped(line.substr(hang), width - static_cast<int>(hang));
      wrapped.pop_back();  // its last line end; the line's own is kept below
      out += line.substr(0, hang);
      for (char c : wrapped) {
        out += c;
        if (c == '\n') out += std::string(hang, ' ');
      }
    }
    if (has_end) out += '\n';
  }
  return out;
}

}  // namespace kovex::cli
