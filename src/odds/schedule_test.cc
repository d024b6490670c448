#include "odds/schedule.h"

#include <gtest/gtest.h>

namespace kovex::odds {
namespace {

TEST(Schedule, IndexedDrawsAtTheStartThenGrowth) {
  // 1000, draw 100 and grow 10%: 990; prices up 10%, so draw 110: 968; then
  // prices up 20% (to 1.32), draw 132 and lose 50%: 418.
  std::vector<MixYear> path = {{10, 10}, {10, 20}, {-50, 0}};
  Schedule s{.balance = 1000, .flows = {{.amount = -100, .first = 0, .last = 2, .indexed = true}}};
  std::vector<float> end(3);
  ScheduleRun r = RunSchedule(s, path, end);
  EXPECT_TRUE(r.lasts);
  EXPECT_EQ(r.run_out_year, -1);
  EXPECT_FLOAT_EQ(end[0], 990);
  EXPECT_FLOAT_EQ(end[1], 968);
  EXPECT_FLOAT_EQ(end[2], 418);
  EXPECT_FLOAT_EQ(r.balance, 418);
}

TEST(Schedule, FlowsAtTheYearEndInTheirYearsOnlyAndTaxedGrowth) {
  // At a 25% bracket a 20% gain earns 15% and a 20% loss loses 15%.
  std::vector<MixYear> path = {{20, 0}, {-20, 0}, {0, 0}};
  Schedule s{.balance = 1000,
             .tax_bracket = 25,
             .flows = {{.amount = 50, .first = 1, .last = 1, .at_year_end = true},
                       {.amount = -10, .first = 2, .last = 2, .at_year_end = true}}};
  std::vector<float> end(3);
  RunSchedule(s, path, end);
  EXPECT_FLOAT_EQ(end[0], 1150);
  EXPECT_FLOAT_EQ(end[1], 1150 * 0.85f + 50);
  EXPECT_FLOAT_EQ(end[2], 1150 * 0.85f + 40);
}

TEST(Schedule, RunsOutAtTheFirstDrawLargerThanTheBalance) {
  std::vector<MixYear> path(5, MixYear{0, 0});
  // 100 drawn 25 at a time lasts four years exactly (a draw equal to the
  // balance is paid), and runs out in the fifth.
  Schedule s{.balance = 100, .flows = {{.amount = -25, .first = 0, .last = 4}}};
  std::vector<float> end(5, -1);
  ScheduleRun r = RunSchedule(s, path, end);
  EXPECT_FALSE(r.lasts);
  EXPECT_EQ(r.run_out_year, 4);
  EXPECT_EQ(r.balance, 0);
  EXPECT_EQ(end, (std::vector<float>{75, 50, 25, 0, 0}));
  s.flows[0].last = 3;
  EXPECT_TRUE(RunSchedule(s, path).lasts);
}

}  // namespace
}  // namespace kovex::odds
