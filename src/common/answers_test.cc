#include "common/answers.h"

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(AmountAnswer, RuleAsOneTable) {
  struct Case {
    float answer, result;
  } cases[] = {{2, 2},        {5000, 5000}, {1.01f, 1.01f}, {1.5f, 1.5f}, {1, 0},
               {0.5f, 700},   {0, 700},     {-200, 700},    {-7, 700}};
  for (const Case& c : cases) {
    float figure = 700;
    ApplyAmountAnswer(c.answer, figure);
    EXPECT_EQ(figure, c.result) << c.answer;
  }
}

TEST(RateAnswer, ReturnGivesTheDefaultNotTheCurrentValue) {
  struct Case {
    float answer, result;
  } cases[] = {{0, 8}, {12, 12}, {1.5f, 1.5f}, {1, 0}, {0.5f, 4}, {-3, 4}};
  for (const Case& c : cases) {
    float rate = 4;
    ApplyAnswerOrDefault(c.answer, 8, rate);
    EXPECT_EQ(rate, c.result) << c.answer;
  }
}

TEST(DefaultWhileZero, ReturnGivesTheDefaultOnlyToAnEmptyItem) {
  struct Case {
    float before, answer, result;
  } cases[] = {{0, 0, 18}, {17, 0, 17}, {17, 1, 0}, {0, 1, 0}, {17, 21, 21}, {0, 0.5f, 0}, {17, -3, 17}};
  for (const Case& c : cases) {
    float figure = c.before;
    ApplyAnswerOrDefaultWhileZero(c.answer, 18, figure);
    EXPECT_EQ(figure, c.result) << c.before << " " << c.answer;
  }
}

}  // namespace
}  // namespace kovex
