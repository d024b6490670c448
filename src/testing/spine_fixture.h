// The spine every program with a subjects menu shares (common/program.h),
// driven on a program's profile, for the tests of each program's subjects
// menu, module dispatch and way back beside the program: the program's own
// modules end the flow with a marker, and it counts the program's steps that
// the spine runs.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/answers.h"
#include "common/console.h"
#include "common/control_record.h"
#include "common/data_store.h"
#include "common/program.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex::testing {

inline constexpr int kOwnModule = 100;  // exit status that marks "the program's own module ran"

// A program of the family as the spine sees it: its profile, its own steps
// at the shared screens (KOVEXM's) and whether it has a step before leaving
// a module (DESKA's).
struct SpineFamily {
  ProgramProfile (*profile)();
  void (*put_steps)(Program&) = nullptr;
  bool before_leaving_step = false;
};

class SpineProgram : public Program {
 public:
  SpineProgram(Console& c, DataStore& s, const SpineFamily& f) : Program(c, s, f.profile()) {
    if (f.put_steps) f.put_steps(*this);
    steps.own_module = [] { return Next::End(kOwnModule); };
    steps.menu_shown = [this] { ++menus_shown; };
    if (f.before_leaving_step) {
      steps.before_leaving_module = [this] {
        ++before_leaving;
        return !fail_before_leaving;
      };
    }
  }
  int menus_shown = 0;
  int before_leaving = 0;
  bool fail_before_leaving = false;
};

// How a step ended, as one word: the program chained to, "own" for the
// program's own module, or "menu" when the subjects menu came up again (the
// script has run out of answers there).
struct SpineResult {
  std::string where;
  std::optional<ControlRecord> written;  // OPNS.CTR afterwards
  std::string screen;
  int menus_shown = 0;
  int before_leaving = 0;
};

struct SpineFixture {
  TempDir dir;
  DataStore store{dir.path()};
  TestDevice dev;
  Console con{dev};
  SpineProgram program;

  SpineFixture(const SpineFamily& family, std::vector<std::string> answers)
      : dev(std::move(answers)), program(con, store, family) {
    program.ctl = ControlOf({.run_mode = 2,
                             .disk_setup = 5,
                             .value5 = 55,
                             .value6 = 66,
                             .mode_flag = 4,
                             .value9 = 99,
                             .printer_type = 1});
  }

  SpineResult Run(Next step) {
    SpineResult r;
    try {
      Outcome o = RunFlow(std::move(step));
      r.where = o.kind == Outcome::Kind::kChain ? o.program : o.exit_status == kOwnModule ? "own" : "end";
    } catch (const EndOfInput&) {
      r.where = dev.LastScreen().find(program.profile().menu_heading) != std::string::npos ? "menu" : "eof";
    }
    if (dir.Exists(kControlFile.name)) r.written = ReadControl(store);
    r.screen = dev.screen();
    r.menus_shown = program.menus_shown;
    r.before_leaving = program.before_leaving;
    return r;
  }
};

// The module dispatch of `family` for `module`, and what every dispatch keeps
// to: the chain goes where ChainTarget says; the record is written before
// every chain and when no module matches, never when the program keeps the
// module; the dispatch starts on a cleared screen.
inline SpineResult Dispatch(const SpineFamily& family, float module, const std::string& want) {
  SCOPED_TRACE(::testing::Message() << "module " << module);
  SpineFixture f(family, {});
  f.program.ctl.selected_module() = module;
  const ControlRecord before = f.program.ctl;
  SpineResult r = f.Run(f.program.ModuleDispatch());
  EXPECT_EQ(r.where, want);
  if (r.where != "own" && r.where != "menu") {
    EXPECT_EQ(ChainTarget(family.profile(), module), r.where);
  }
  if (r.where == "own") {
    EXPECT_FALSE(r.written.has_value());
  } else {
    EXPECT_TRUE(r.written.has_value());
    if (r.written) {
      ControlRecord want_rec = before;
      want_rec.selected_module() = static_cast<float>(ToStoredWhole(module));
      EXPECT_EQ(r.written->value, want_rec.value);
    }
  }
  EXPECT_EQ(r.screen.substr(0, 1), "\f") << "the dispatch starts on a cleared screen";
  return r;
}

// An answer at the subjects menu of `family`, with run mode 5 and module 4
// selected before.
struct MenuCase {
  const char* answer;
  const char* where;
  float run_mode;  // in memory afterwards (and on disk when written)
  float selected;  // in memory afterwards
  bool written;
  float return_code = 0;  // on disk when written
};

inline void CheckMenuAnswer(const SpineFamily& family, const MenuCase& c) {
  SCOPED_TRACE(::testing::Message() << "answer '" << c.answer << "'");
  SpineFixture f(family, {c.answer});
  f.program.ctl.run_mode() = 5;  // DESKA keeps it for any answer but 1
  f.program.ctl.selected_module() = 4;
  SpineResult r = f.Run([&f] { return f.program.SubjectsMenu(); });
  EXPECT_EQ(r.where, c.where);
  EXPECT_EQ(f.program.ctl.run_mode(), c.run_mode);
  EXPECT_EQ(f.program.ctl.selected_module(), c.selected);
  EXPECT_EQ(f.program.subjects_menu_choice, ParseReal(c.answer).value());
  ASSERT_EQ(r.written.has_value(), c.written);
  if (r.written) {
    EXPECT_EQ(r.written->run_mode(), c.run_mode);
    EXPECT_EQ(r.written->selected_module(), static_cast<float>(ToStoredWhole(c.selected)));
    EXPECT_EQ(r.written->value[4], 55);
    EXPECT_EQ(r.written->value[5], 66);
    EXPECT_EQ(r.written->value[8], 99);
    EXPECT_EQ(r.written->return_code(), c.return_code);
  }
  const int menus = std::string(c.where) == "menu" ? 2 : 1;
  EXPECT_EQ(r.menus_shown, menus);
  const bool zero = ParseReal(c.answer).value() == 0;
  EXPECT_EQ(Contains(r.screen, kReturningMessage), zero);
}

// A planning program's way back to the main menu from a module's option 3:
// the returning message, run mode 7, KOVEXM; the selected module stays.
inline void CheckPlanningWayBack(const SpineFamily& family) {
  SpineFixture f(family, {});
  f.program.ctl.selected_module() = 3;
  SpineResult r = f.Run(f.program.ExitToMainMenu());
  EXPECT_EQ(r.where, "KOVEXM");
  EXPECT_EQ(r.screen, std::string("\f\n\n\n") + kReturningMessage + "\n");
  ASSERT_TRUE(r.written);
  EXPECT_EQ(r.written->value, ControlOf({.run_mode = 7,
                                         .selected_module = 3,
                                         .disk_setup = 5,
                                         .value5 = 55,
                                         .value6 = 66,
                                         .mode_flag = 4,
                                         .value9 = 99,
                                         .printer_type = 1})
                                  .value);
  EXPECT_EQ(f.program.subjects_menu_choice, 0);
}

// A way back to the main menu whose control record cannot be written (a
// read-only folder) still lets the user leave: the reason is shown, Return
// is awaited, and the program stops with the status for "cannot go on".
inline void CheckFailedWayBack(const SpineFamily& family) {
  TempDir dir;
  DataStore store(dir.path() / "missing-folder");
  TestDevice dev({""});
  Console con(dev);
  SpineProgram p(con, store, family);
  p.ctl = ControlOf({.run_mode = 2,
                     .selected_module = 3,
                     .disk_setup = 5,
                     .value5 = 55,
                     .value6 = 66,
                     .mode_flag = 4,
                     .value9 = 99,
                     .printer_type = 1});
  Outcome o = RunFlow(p.ReturnToMainMenu());
  EXPECT_EQ(o, (Outcome{Outcome::Kind::kEnd, {}, 74}));
  EXPECT_TRUE(Contains(dev.screen(), "Could not write OPNS.CTR"));
  EXPECT_TRUE(Contains(dev.screen(), "cannot go on"));
  EXPECT_EQ(dev.answers_left(), 0u) << "Return was awaited";
}

}  // namespace kovex::testing
