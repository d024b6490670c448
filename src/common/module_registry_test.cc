/*
 * Checks the module table's lookups: by number, by title and subject, by program name, and by the
 * order of the total analysis. Many inputs lie just beside a valid one, because numbers arrive as
 * floats and names as plain text. The tests share no state and need no order.
 */
#include "common/module_registry.h"

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(ModuleRegistry, ElevenModulesFoundOnlyByTheirExactNumbers) {
  ASSERT_EQ(Modules().size(), 11u);
  for (int n = 1; n <= 11; ++n) {
    const ModuleEntry* m = FindModule(static_cast<float>(n));
    ASSERT_NE(m, nullptr) << n;
    EXPECT_EQ(m->number, n);
    EXPECT_EQ(std::string(m->menu_line).substr(0, std::to_string(n).size() + 2), std::to_string(n) + ". ");
    EXPECT_TRUE(IsProgramName(m->program)) << n;
  }
  // A match must be exact: cut to a whole number, 2.5 and 10.4 would find modules 2 and 10.
  for (float none : {0.0f, 12.0f, -3.0f, 2.5f, 10.4f, -0.0f}) EXPECT_EQ(FindModule(none), nullptr) << none;
  EXPECT_EQ(ModuleTitle(12), "");
}

TEST(ModuleRegistry, SubjectIsTheTitleWithoutThePlannersName) {
  EXPECT_EQ(ModuleTitle(7), "KOVEX - CAPITAL NEEDS (LIFE INSURANCE) PLANNING");
  EXPECT_EQ(ModuleSubject(7), "CAPITAL NEEDS (LIFE INSURANCE) PLANNING");
  EXPECT_EQ(ModuleSubject(9), "TAX & INFLATION IMPACT");
  EXPECT_EQ(ModuleSubject(10), "RECAP OF INFORMATION");
  EXPECT_EQ(ModuleSubject(0), "");
}

TEST(ModuleRegistry, TotalAnalysisWalksTheModulesInOrderAndEndsAfterTen) {
  std::vector<int> walk;
  for (int m = NextModule(kTotalAnalysis); m != 0; m = NextModule(m)) walk.push_back(m);
  EXPECT_EQ(walk, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(NextModule(kDeleteUtility), 0);
  EXPECT_EQ(NextModule(0), 0);
}

TEST(ModuleRegistry, OnlyTheSixProgramsCanBeStarted) {
  for (const char* p : {"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKC", "DESKD"}) EXPECT_TRUE(IsProgramName(p)) << p;
  // The whole name is compared, case included, so a trailing blank or a path around a valid name
  // fails.
  for (const char* p : {"", "kovex", "DESKE", "DESKA ", "../DESKA", "/bin/sh", "KOVEX/KOVEXM"})
    EXPECT_FALSE(IsProgramName(p)) << p;
}

}  // namespace
}  // namespace kovex
