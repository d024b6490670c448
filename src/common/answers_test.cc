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

TEST(ParseReal, AcceptsNumbersAndConveniences) {
  const std::pair<const char*, float> ok[] = {
      {"", 0},          {"   ", 0},      {"12", 12},       {" 12 ", 12},   {"-200", -200},
      {"+3", 3},        {"1.5", 1.5f},   {".5", 0.5f},     {"5.", 5},      {"1e3", 1000},
      {"2.5E-1", 0.25f}, {"60,000", 60000}, {"$1,500", 1500}, {"-$5", -5}, {"$-5", -5},
      {"1,234,567.5", 1234567.5f}, {"999,999", 999999}, {"-$12,000", -12000}, {"1,000e2", 100000},
      {"7.5%", 7.5f},   {" 10% ", 10},  {"-2%", -2},
  };
  for (const auto& [text, v] : ok) {
    auto r = ParseReal(text);
    ASSERT_TRUE(r.has_value()) << text;
    EXPECT_EQ(*r, v) << text;
  }
  for (const char* bad : {"abc", "1x", "inf", "nan", "-inf", "1e39", "-1e39", "0x10", "1,", ",5", "$",
                          "1e", "--1", "1 2", ".",
                          "1,5", "12,34", "1,2345", "1234,567", "1,234,56", "1,,234", "%", "5%%", "%5", "$5%",
                          "5 %x"})
    EXPECT_FALSE(ParseReal(bad).has_value()) << bad;
  EXPECT_FALSE(ParseReal(std::string(2'000'000, '9')).has_value());
}

}  // namespace
}  // namespace kovex
