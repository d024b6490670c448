// How a program's flow ends: every screen returns the next step, which is
// either another screen to run or the end of the program (hand over to a
// named program, or stop). Running a flow is a loop over steps, so a whole
// session can go round the menus any number of times without growing a stack.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>

namespace kovex {

struct Outcome {
  enum class Kind { kChain, kEnd };
  Kind kind = Kind::kEnd;
  std::string program;  // for kChain: the program to start
  int exit_status = 0;  // for kEnd
  bool operator==(const Outcome&) const = default;
};

class Next {
 public:
  // Another screen: the callable runs it and returns the step after it.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Next>>>
  Next(F&& f) : screen_(std::forward<F>(f)) {}  // NOLINT: implicit by design

  static Next Chain(std::string program) { return Next(Outcome{Outcome::Kind::kChain, std::move(program), 0}); }
  static Next End(int status = 0) { return Next(Outcome{Outcome::Kind::kEnd, {}, status}); }

  bool done() const { return outcome_.has_value(); }
  const Outcome& outcome() const { return *outcome_; }
  Next Run() const { return screen_(); }

 private:
  explicit Next(Outcome o) : outcome_(std::move(o)) {}
  std::function<Next()> screen_;
  std::optional<Outcome> outcome_;
};

inline Outcome RunFlow(Next step) {
  while (!step.done()) step = step.Run();
  return step.outcome();
}

}  // namespace kovex
