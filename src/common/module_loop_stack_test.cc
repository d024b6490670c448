// The promise that going round a flow never grows the stack: a module's
// option loop run 100,000 times on a thread whose stack holds only a few
// hundred frames, with a profile made for the test.
#include "common/module_loop.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <string>
#include <vector>

#include "common/data_store.h"
#include "common/module_registry.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

constexpr int kRounds = 100000;
constexpr int kDone = 40;

// A module of the test profile: its summary is only the option block; its
// entry pages and its summary again each count a round.
class CountingModule : public PlanningModule {
 public:
  explicit CountingModule(ModuleLoop& loop) : loop_(loop) {}
  int number() const override { return kCapitalNeedsModule; }
  const OptionBlockTexts& options() const override { return kTexts; }
  Next SummaryStart() override { return loop_.OptionBlock(*this); }
  Next SummaryAgain() override { return Round(); }
  Next EntryPages() override {
    ++entries;
    return [this] { return Round(); };
  }
  void PrintPage(Printer&) override {}
  bool SaveModuleFiles() override { return true; }

  int rounds = 0;
  int entries = 0;

 private:
  static inline const OptionBlockTexts kTexts{1, {"", "", ""}};
  Next Round() {
    if (++rounds == kRounds) return Next::End(kDone);
    return loop_.OptionBlock(*this);
  }
  ModuleLoop& loop_;
};

ProgramProfile SmallProfile() {
  ProgramProfile p;
  p.name = "TEST";
  p.option_prompt_for_menu = "?";
  p.clears_after_option_answer = false;
  return p;
}

struct Loop {
  TestDevice dev;
  Console con{dev};
  TempDir dir;
  DataStore store{dir.path()};
  Program program{con, store, SmallProfile()};
  ModuleLoop loop{program};
  CountingModule module{loop};
  Outcome outcome;
};

void* RunLoop(void* arg) {
  Loop& l = *static_cast<Loop*>(arg);
  l.outcome = RunFlow(l.module.SummaryStart());
  return nullptr;
}

TEST(ModuleLoop, AHundredThousandRoundsOnASmallStack) {
  // Entry pages and the summary again, by turns (7 saves nothing here and
  // shows the summary again).
  std::vector<std::string> answers;
  for (int i = 0; i < kRounds; ++i) answers.push_back(i % 2 ? "7" : "1");
  Loop l;
  for (std::string& a : answers) l.dev.Answer(std::move(a));
  l.program.ctl.run_mode() = 2;

  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  // Far too small for a flow that nested a frame per screen, even under the
  // sanitizers; ample for one that loops.
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 512 * 1024), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, RunLoop, &l), 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attr);

  EXPECT_EQ(l.outcome, (Outcome{Outcome::Kind::kEnd, {}, kDone}));
  EXPECT_EQ(l.module.rounds, kRounds);
  EXPECT_EQ(l.module.entries, kRounds / 2);
  EXPECT_EQ(l.dev.answers_left(), 0u);
}

}  // namespace
}  // namespace kovex
