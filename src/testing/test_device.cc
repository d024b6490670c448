// Scripted answers and a recorded screen and printer.
#include "testing/test_device.h"

namespace kovex::testing {

std::optional<std::string> TestDevice::ReadLine() {
  // Nullopt means the input has ended; an empty string is a bare Return.
  if (answers_.empty()) return std::nullopt;
  std::string line = answers_.front();
  answers_.pop_front();
  screen_ += line;
  screen_ += '\n';
  return line;
}

std::vector<std::string> SplitScreens(const std::string& transcript) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : transcript) {
    if (c == '\f') {
      // Skips the empty piece before a leading clear or between two in a row: A, clear, clear, B
      // gives A and B.
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string LastScreenOf(const std::string& transcript) {
  size_t ff = transcript.rfind('\f');
  // A transcript ending in a clear gives an empty string here, while SplitScreens drops that empty
  // screen.
  return ff == std::string::npos ? transcript : transcript.substr(ff + 1);
}

std::vector<std::string> TestDevice::Screens() const {
  return SplitScreens(screen_);
}

std::string TestDevice::LastScreen() const {
  return LastScreenOf(screen_);
}

}  // namespace kovex::testing
