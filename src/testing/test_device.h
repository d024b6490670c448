// A scripted device for tests: answers come from a list, the screen is kept
// as one transcript (a clear is a form feed, each answer is echoed with its
// line end, as the programs show it when input is not a terminal), and the
// printer lines are kept as a list.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "common/console.h"

namespace kovex::testing {

// A transcript split into its screens at each clear (form feed), empty ones
// dropped; and the text after the last clear.
std::vector<std::string> SplitScreens(const std::string& transcript);
std::string LastScreenOf(const std::string& transcript);

class TestDevice : public Device {
 public:
  TestDevice() = default;
  explicit TestDevice(std::vector<std::string> answers) : answers_(answers.begin(), answers.end()) {}

  void Answer(std::string line) { answers_.push_back(std::move(line)); }
  void Write(std::string_view text) override { screen_ += text; }
  void Clear() override { screen_ += '\f'; }
  std::optional<std::string> ReadLine() override;
  void PrinterLine(std::string_view line) override { printed_.emplace_back(line); }
  void PrintoutStart(std::string_view, int) override { printout_start_ = printed_.size(); }
  void PrintoutEnd() override { printouts_.emplace_back(printout_start_, printed_.size() - printout_start_); }

  const std::string& screen() const { return screen_; }
  // The screens of the transcript, split at each clear (empty ones dropped).
  std::vector<std::string> Screens() const;
  // The text after the last clear.
  std::string LastScreen() const;
  const std::vector<std::string>& printed() const { return printed_; }
  // Each printout: the index of its first line in printed(), and its lines.
  const std::vector<std::pair<size_t, size_t>>& printouts() const { return printouts_; }
  size_t answers_left() const { return answers_.size(); }

 private:
  std::deque<std::string> answers_;
  std::string screen_;
  std::vector<std::string> printed_;
  size_t printout_start_ = 0;
  std::vector<std::pair<size_t, size_t>> printouts_;
};

}  // namespace kovex::testing
