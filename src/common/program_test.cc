#include "common/program.h"

#include <gtest/gtest.h>

#include "common/answers.h"
#include "common/format.h"
#include "deska/deska.h"
#include "deskc/deskc_program.h"
#include "kovexm/kovexm.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


constexpr int kOwnModule = 100;  // exit status that marks "the program's own module ran"

// The three programs with a subjects menu, by their real profiles.
enum class Which { kKovexm, kDeska, kDeskc };

ProgramProfile ProfileOf(Which w) {
  switch (w) {
    case Which::kKovexm:
      return KovexmProfile();
    case Which::kDeska:
      return DeskaProfile();
    case Which::kDeskc:
      return DeskcProfile();
  }
  return {};
}

// A program with the common spine and a real program's profile (KOVEXM's
// with its steps at the shared screens): its own modules end the flow with a
// marker, and it counts the program's steps that the spine runs. Only DESKA
// has a step before leaving a module.
class TestProgram : public Program {
 public:
  TestProgram(Console& c, DataStore& s, Which w) : Program(c, s, ProfileOf(w)) {
    if (w == Which::kKovexm) PutKovexmSteps(*this);
    steps.own_module = [] { return Next::End(kOwnModule); };
    steps.menu_shown = [this] { ++menus_shown; };
    if (w == Which::kDeska) {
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
struct Result {
  std::string where;
  std::optional<ControlRecord> written;  // OPNS.CTR afterwards
  std::string screen;
  int menus_shown = 0;
  int before_leaving = 0;
};

struct Fixture {
  TempDir dir;
  DataStore store{dir.path()};
  TestDevice dev;
  Console con{dev};
  TestProgram program;

  Fixture(Which family, std::vector<std::string> answers)
      : dev(std::move(answers)), program(con, store, family) {
    program.ctl.value = {2, 0, 0, 5, 55, 66, 4, 0, 99, 1};
  }

  Result Run(Next step) {
    Result r;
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

const char* const kLoadingKovexm = "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
const char* const kLoadingDeska = "   ---- Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----";
const char* const kDeleteDeska = "   ---- Preparation to Delete Files - Wait for Instruction Screen  ----";
const char* const kDeleteDeskc = "  ----  Preparation to Delete Files - Wait for Instruction Screen  ----";

// The module dispatch of each program, for every module number and for
// numbers that match no module.
TEST(ModuleDispatch, DecisionsOfTheThreePrograms) {
  struct Case {
    float module;
    const char* kovexm;
    const char* deska;
    const char* deskc;
  };
  // KOVEXM's own steps take a total analysis to its first module before the
  // dispatch; one handed to the dispatch as it stands goes to DESKA, which
  // holds it.
  const Case cases[] = {
      {1, "DESKA", "own", "DESKA"},     {2, "DESKA", "own", "DESKA"},    {3, "DESKA", "own", "DESKA"},
      {4, "DESKA", "own", "DESKA"},     {5, "DESKB", "DESKB", "DESKB"},  {6, "DESKC", "DESKC", "own"},
      {7, "DESKD", "DESKD", "DESKD"},   {8, "DESKD", "DESKD", "DESKD"},  {9, "DESKD", "DESKD", "DESKD"},
      {10, "DESKD", "DESKD", "DESKD"},  {11, "own", "KOVEXM", "KOVEXM"}, {0, "menu", "own", "menu"},
      {-3, "menu", "own", "menu"},      {2.5f, "menu", "own", "menu"},   {5.5f, "menu", "menu", "menu"},
      {10.4f, "menu", "menu", "menu"},
  };
  for (const Case& c : cases) {
    for (Which family : {Which::kKovexm, Which::kDeska, Which::kDeskc}) {
      const std::string want = family == Which::kKovexm ? c.kovexm : family == Which::kDeska ? c.deska : c.deskc;
      Fixture f(family, {});
      f.program.ctl.selected_module() = c.module;
      const ControlRecord before = f.program.ctl;
      Result r = f.Run(f.program.ModuleDispatch());
      SCOPED_TRACE(::testing::Message() << "module " << c.module << " family " << static_cast<int>(family));
      EXPECT_EQ(r.where, want);
      if (r.where != "own" && r.where != "menu") {
        EXPECT_EQ(ChainTarget(ProfileOf(family), c.module), r.where);
      }
      // The record is written before every chain and when no module matches;
      // never when the program keeps the module.
      if (r.where == "own") {
        EXPECT_FALSE(r.written.has_value());
      } else {
        ASSERT_TRUE(r.written.has_value());
        ControlRecord want_rec = before;
        want_rec.selected_module() = static_cast<float>(ToStoredWhole(c.module));
        EXPECT_EQ(r.written->value, want_rec.value);
      }
      // Messages: KOVEXM shows none for its own module 11; the planning
      // programs show the preparation message for 11 and their loading
      // message otherwise.
      const bool eleven = c.module == 11;
      switch (family) {
        case Which::kKovexm:
          EXPECT_EQ(Contains(r.screen, kLoadingKovexm), !eleven);
          break;
        case Which::kDeska:
          EXPECT_EQ(Contains(r.screen, kLoadingDeska), !eleven);
          EXPECT_EQ(Contains(r.screen, kDeleteDeska), eleven);
          EXPECT_EQ(r.before_leaving, eleven ? 0 : 1) << "shared files are saved when leaving a module";
          break;
        case Which::kDeskc:
          EXPECT_EQ(Contains(r.screen, kLoadingKovexm), !eleven);
          EXPECT_EQ(Contains(r.screen, kDeleteDeskc), eleven);
          break;
      }
      if (family != Which::kDeska) {
        EXPECT_EQ(r.before_leaving, 0);
      }
      EXPECT_EQ(r.screen.substr(0, 1), "\f") << "the dispatch starts on a cleared screen";
    }
  }
}

// Answers at each of the three subjects menus.
TEST(SubjectsMenu, AnswerCasesAtTheThreeMenus) {
  struct Case {
    Which family;
    const char* answer;
    const char* where;
    float run_mode;  // in memory afterwards (and on disk when written)
    float selected;  // in memory afterwards
    bool written;
  };
  const Case cases[] = {
      // 12: the same menu again at once, nothing written.
      {Which::kKovexm, "12", "menu", 2, 12, false},
      {Which::kDeska, "12", "menu", 5, 12, false},
      {Which::kDeskc, "12", "menu", 2, 12, false},
      // 0: the return path (KOVEXM's own copy chains to KOVEX).
      {Which::kKovexm, "", "KOVEX", 7, 0, true},
      {Which::kDeska, "0", "KOVEXM", 7, 0, true},
      {Which::kDeskc, "", "KOVEXM", 7, 0, true},
      // 1: a total analysis.
      {Which::kKovexm, "1", "DESKA", 1, 2, true},
      {Which::kDeska, "1", "own", 1, 1, false},
      {Which::kDeskc, "1", "DESKA", 1, 1, true},
      // 11: the delete utility, in KOVEXM.
      {Which::kKovexm, "11", "own", 2, 11, false},
      {Which::kDeska, "11", "KOVEXM", 5, 11, true},
      {Which::kDeskc, "11", "KOVEXM", 2, 11, true},
      // A negative and a fractional answer match no module.
      {Which::kKovexm, "-3", "menu", 2, -3, true},
      {Which::kDeska, "-3", "own", 5, -3, false},
      {Which::kDeskc, "-3", "menu", 2, -3, true},
      {Which::kKovexm, "2.5", "menu", 2, 2.5f, true},
      {Which::kDeska, "2.5", "own", 5, 2.5f, false},
      {Which::kDeskc, "2.5", "menu", 2, 2.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "family " << static_cast<int>(c.family) << " answer '" << c.answer << "'");
    Fixture f(c.family, {c.answer});
    f.program.ctl.run_mode() = 5;  // DESKA keeps it for any answer but 1
    f.program.ctl.selected_module() = 4;
    Result r = f.Run([&f] { return f.program.SubjectsMenu(); });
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
      EXPECT_EQ(r.written->return_code(), c.family == Which::kKovexm && c.answer[0] == '\0' ? 3 : 0);
    }
    const int menus = std::string(c.where) == "menu" ? 2 : 1;
    EXPECT_EQ(r.menus_shown, menus);
    const bool zero = ParseReal(c.answer).value() == 0;
    EXPECT_EQ(Contains(r.screen, kReturningMessage), zero);
  }
}

TEST(SubjectsMenu, ScreenLayout) {
  Fixture f(Which::kKovexm, {});
  f.Run([&f] { return f.program.SubjectsMenu(); });
  const std::string rule(78, '-');
  const std::string want = rule + "\nKOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n" + rule +
                           "\nPLANNING SUBJECTS MENU:\n-----------------------\n\n"
                           "                   1. TOTAL PERSONAL FINANCIAL ANALYSIS\n"
                           "                   2. INCOME/EXPENSE STATEMENT\n"
                           "                   3. BALANCE SHEET (Assets, Liabilities & Net Worth)\n"
                           "                   4. ECONOMIC ASSUMPTIONS (Inflation & Taxes)\n"
                           "                   5. EDUCATION EXPENSE PLANNING\n"
                           "                   6. RETIREMENT PLANNING\n"
                           "                   7. CAPITAL NEEDS (Life Insurance) PLANNING\n"
                           "                   8. INCOME PROTECTION (Disability) PLANNING\n"
                           "                   9. TAX & INFLATION IMPACT\n"
                           "                  10. RECAP OF INFORMATION\n\n"
                           "                  11. UTILITIES MENU (To Delete All Data)\n\n" +
                           rule + "\nChoose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... ";
  EXPECT_EQ(f.dev.LastScreen(), want);

  Fixture a(Which::kDeska, {});
  a.Run([&a] { return a.program.SubjectsMenu(); });
  EXPECT_TRUE(Contains(a.dev.LastScreen(), rule + "\nPLANNING MODULES MENU:\n" + std::string(22, '-') + "\n\n"));
}

TEST(TitleLine, ByPresentationFlagModeFlagAndRunMode) {
  struct Case {
    float run_mode, presentation, mode;
    const char* title;  // nullptr: no title at all
  };
  const Case cases[] = {
      {2, 0, 4, "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE"},
      {2, 0, 1, "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE"},
      {2, 0, -1, "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE"},
      {2, 0, 0, "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE"},
      {2, 1, 4, "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE -AUTOMATIC PRESENTATION"},
      {2, 2, 0, "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE"},
      {5, 1, 4, nullptr},
  };
  for (const Case& c : cases) {
    for (Which family : {Which::kKovexm, Which::kDeska, Which::kDeskc}) {
      Fixture f(family, {});
      f.program.ctl.run_mode() = c.run_mode;
      f.program.ctl.presentation_flag() = c.presentation;
      f.program.ctl.mode_flag() = c.mode;
      f.Run([&f] { return f.program.SubjectsMenu(); });
      const std::string rule(78, '-');
      std::string want = c.title ? rule + "\n" + c.title + "\n" + rule + "\n" : rule + "\n";
      EXPECT_EQ(f.dev.LastScreen().substr(0, want.size()), want) << c.run_mode << " " << c.presentation << " " << c.mode;
      // The plain title line has no run mode 5 test.
      TestDevice dev;
      Console con(dev);
      TestProgram p(con, f.store, family);
      p.ctl = f.program.ctl;
      p.TitleLine();
      EXPECT_EQ(dev.screen(), "\f" + rule + "\n" + PlannerTitle(p.ctl) + "\n");
    }
  }
}

TEST(ReturnPath, PlanningProgramsAndKovexm) {
  // DESKA and DESKC: message, run mode 7, KOVEXM; the selected module stays.
  for (Which family : {Which::kDeska, Which::kDeskc}) {
    Fixture f(family, {});
    f.program.ctl.selected_module() = 3;
    Result r = f.Run(f.program.ExitToMainMenu());
    EXPECT_EQ(r.where, "KOVEXM");
    EXPECT_EQ(r.screen, std::string("\f\n\n\n") + kReturningMessage + "\n");
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.written->value, (std::array<float, 10>{7, 0, 3, 5, 55, 66, 4, 0, 99, 1}));
    EXPECT_EQ(f.program.subjects_menu_choice, 0);
  }
  // KOVEXM started on a planning program's way back passes through silently.
  Fixture k(Which::kKovexm, {});
  k.program.ctl.run_mode() = 7;
  k.program.ctl.selected_module() = 6;
  Result r = k.Run(k.program.ReturnToMainMenu());
  EXPECT_EQ(r.where, "KOVEX");
  EXPECT_EQ(r.screen, "");
  EXPECT_EQ(r.written->value, (std::array<float, 10>{7, 0, 6, 5, 55, 66, 4, 3, 99, 1}));
}

TEST(ChainTo, FailedRecordWriteIsShownAndLeadsToTheMenu) {
  TempDir dir;
  DataStore store(dir.path() / "missing-folder");
  TestDevice dev({""});
  Console con(dev);
  TestProgram p(con, store, Which::kDeskc);
  Next next = p.ChainTo("DESKA");
  ASSERT_FALSE(next.done()) << "a chain without its control record would start the target on stale values";
  EXPECT_TRUE(Contains(dev.screen(), "OPNS.CTR"));
  EXPECT_THROW(RunFlow(next), EndOfInput);
  EXPECT_TRUE(Contains(dev.LastScreen(), "PLANNING SUBJECTS MENU:"));
}

// A way back to the main menu whose control record cannot be written (a
// read-only folder) still lets the user leave: the reason is shown, Return
// is awaited, and the program stops with the status for "cannot go on".
TEST(ReturnPath, FailedRecordWriteShowsTheReasonAndStops) {
  for (Which family : {Which::kDeska, Which::kDeskc, Which::kKovexm}) {
    TempDir dir;
    DataStore store(dir.path() / "missing-folder");
    TestDevice dev({""});
    Console con(dev);
    TestProgram p(con, store, family);
    p.ctl.value = {2, 0, 3, 5, 55, 66, 4, 0, 99, 1};
    Outcome o = RunFlow(p.ReturnToMainMenu());
    EXPECT_EQ(o, (Outcome{Outcome::Kind::kEnd, {}, 74}));
    EXPECT_TRUE(Contains(dev.screen(), "Could not write OPNS.CTR"));
    EXPECT_TRUE(Contains(dev.screen(), "cannot go on"));
    EXPECT_EQ(dev.answers_left(), 0u) << "Return was awaited";
  }
}

TEST(ModuleDispatch, FailedSaveBeforeLeavingShowsTheMenuInsteadOfHandingOver) {
  for (float module : {3.0f, 6.0f}) {
    Fixture f(Which::kDeska, {});
    f.program.fail_before_leaving = true;
    f.program.ctl.selected_module() = module;
    Result r = f.Run(f.program.ModuleDispatch());
    EXPECT_EQ(r.where, "menu") << module;
    EXPECT_FALSE(r.written.has_value()) << "no hand-over, so no control record";
  }
}

}  // namespace
}  // namespace kovex
