#include "kovex/main_menu.h"

#include <gtest/gtest.h>

#include "common/control_record.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


struct Kovex {
  TempDir dir;
  DataStore store{dir.path()};
  TestDevice dev;
  Console con{dev};
  std::optional<Outcome> outcome;

  void Run(std::vector<std::string> answers) {
    for (auto& a : answers) dev.Answer(a);
    try {
      outcome = RunKovex(con, store);
    } catch (const EndOfInput&) {
      outcome.reset();
    }
  }
  void Put(std::array<float, 10> v) {
    ControlRecord c;
    c.value = v;
    ASSERT_TRUE(IsOk(WriteControl(store, c)));
  }
  std::array<float, 10> Written() { return ReadControl(store).value; }
};

TEST(Kovex, StartingPlanningWritesTheRecordAndChainsToKovexm) {
  struct Case {
    const char* answer;
    float mode_flag;
  };
  for (const Case& c : {Case{"1", 4}, Case{"2", 0}}) {
    Kovex k;
    k.Put({7, 1, 6, 0, 55, 66, 0, 3, 99, 1});
    k.Run({c.answer});
    ASSERT_TRUE(k.outcome);
    EXPECT_EQ(k.outcome->program, "KOVEXM");
    EXPECT_EQ(k.Written(), (std::array<float, 10>{2, 0, 0, 0, 55, 66, c.mode_flag, 0, 99, 1})) << c.answer;
  }
}

TEST(Kovex, FirstStartIsOneDiskAndRegularPrinter) {
  Kovex k;
  k.Run({"3", "", "2"});
  EXPECT_NE(k.dev.screen().find("      PRINTER SET-UP FOR: REGULAR PRINTER\n      DISK SET-UP FOR:    ONE DISK\n"),
            std::string::npos);
  EXPECT_EQ(k.Written(), (std::array<float, 10>{2, 0, 0, 5, 0, 0, 0, 0, 0, 0}));
}

TEST(Kovex, UtilitiesSetPrinterAndDisksAndPersistThem) {
  Kovex k;
  k.Put({7, 0, 0, 5, 0, 0, 4, 3, 0, 0});
  k.Run({"3", "2", "4"});  // laser printer, two disks; the answers run out
  EXPECT_FALSE(k.outcome);
  EXPECT_EQ(k.Written(), (std::array<float, 10>{7, 0, 0, 0, 0, 0, 4, 3, 0, 1})) << "kept at once";
  EXPECT_NE(k.dev.LastScreen().find("LASER PRINTER\n      DISK SET-UP FOR:    TWO DISKS"), std::string::npos);

  Kovex again;
  again.Put(k.Written());
  again.Run({"3", "1", "3", "", "1"});
  EXPECT_EQ(again.Written(), (std::array<float, 10>{2, 0, 0, 5, 0, 0, 4, 0, 0, 0}));
}

TEST(Kovex, OtherAnswersShowTheMenuAgainAndFourLeaves) {
  Kovex k;
  k.Put({7, 0, 3, 5, 0, 0, 4, 3, 0, 0});
  const Record before = k.dir.Bytes("OPNS.CTR");
  k.Run({"", "7", "1.5", "4"});
  ASSERT_TRUE(k.outcome);
  EXPECT_EQ(k.outcome->kind, Outcome::Kind::kEnd);
  EXPECT_EQ(k.outcome->exit_status, 0);
  size_t menus = 0;
  for (const std::string& s : k.dev.Screens()) menus += s.find("PLANNING MAIN MENU:\n---") != std::string::npos;
  EXPECT_EQ(menus, 4u);
  EXPECT_EQ(k.dir.Bytes("OPNS.CTR"), before) << "leaving writes nothing";
}

}  // namespace
}  // namespace kovex
