// Scripted answers and a recorded screen and printer.
#include "common/test_device.h"

namespace kovex {

// Replays queued answers as typed lines and echoes each into the text that is later cut into
// screens at form feeds. Once the queue is empty, reading gives nullopt.
std::optional<std::string> TestDevice::ReadLine() {
  if (answers_.empty()) return std::nullopt;
  std::string line = answers_.front();
  answers_.pop_front();
  screen_ += line;
  screen_ += '\n';
  return line;
}

std::vector<std::string> TestDevice::Screens() const {
  std::vector<std::string> out;
  std::string cur;
  for (char c : screen_) {
    if (c == '\f') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string TestDevice::LastScreen() const {
  size_t ff = screen_.rfind('\f');
  // For "a\fb\f" this is empty, while Screens drops the empty piece.
  return ff == std::string::npos ? screen_ : screen_.substr(ff + 1);
}

}  // namespace kovex
