/*
 * Checks the answer rules and the number reader behind them, mostly through tables of cases. Each
 * rule changes a figure in place, so its test sets the figure afresh for every case and compares
 * what is left in it. ParseReal is tested apart, with texts it must accept and texts it must
 * refuse.
 */
#include "common/answers.h"

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(AmountAnswer, RuleAsOneTable) {
  struct Case {
    float answer, result;
  } cases[] = {{2, 2},        {5000, 5000}, {1.01f, 1.01f}, {1.5f, 1.5f}, {1, 0},
               {0.5f, 700},   {0, 700},     {-200, 700},    {-7, 700}};
  // The figure starts at 700, so a result of 700 means that the answer left it alone.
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
  // The starting rate of 4 differs from the default of 8, so the result tells which was used: 0
  // gives 8, while 0.5 and -3 leave 4.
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
  // A fraction is not Return: 0.5 typed at an empty item leaves it at 0 and does not bring in the
  // default of 18.
  for (const Case& c : cases) {
    float figure = c.before;
    ApplyAnswerOrDefaultWhileZero(c.answer, 18, figure);
    EXPECT_EQ(figure, c.result) << c.before << " " << c.answer;
  }
}

// Ages and counts: a typed number replaces, 1 included; 0 clears; Return
// keeps, or gives the default to an empty item; a count of whole years is
// cut to its whole part.
TEST(CountAnswer, TypedNumbersReplaceAndReturnKeeps) {
  struct Case {
    float before;
    std::optional<float> answer;
    bool whole;
    float result;
  } cases[] = {
      {17, 1, false, 1},       {17, 0, false, 0},          {17, std::nullopt, false, 17},
      {0, std::nullopt, false, 18}, {17, 0.5f, false, 0.5f}, {17, 12.5f, false, 12.5f},
      {17, -3, false, 17},     {4, 2.5f, true, 2},         {4, 0.5f, true, 0},
      {4, 1, true, 1},         {4, 12.999f, true, 12},     {0, std::nullopt, true, 18},
  };
  // Return is nullopt here, apart from a typed 0: from 17 the first keeps 17 and the second clears
  // it. Whole counts are cut, not rounded, so 12.999 gives 12.
  for (const Case& c : cases) {
    float figure = c.before;
    ApplyCountAnswer(c.answer, 18, c.whole, figure);
    // Return is printed as -99 in a failure message, a value no case uses as its answer.
    EXPECT_EQ(figure, c.result) << c.before << " " << c.answer.value_or(-99) << " " << c.whole;
  }
  float no_default = 0;
  ApplyCountAnswer(std::nullopt, 0, false, no_default);
  EXPECT_EQ(no_default, 0);
}

TEST(ParseReal, AcceptsNumbersAndConveniences) {
  // The sign may stand on either side of the dollar sign, and commas go before the exponent is
  // applied: "1,000e2" is 1000 times 100.
  const std::pair<const char*, float> ok[] = {
      {"", 0},          {"   ", 0},      {"12", 12},       {" 12 ", 12},   {"-200", -200},
      {"+3", 3},        {"1.5", 1.5f},   {".5", 0.5f},     {"5.", 5},      {"1e3", 1000},
      {"2.5E-1", 0.25f}, {"60,000", 60000}, {"$1,500", 1500}, {"-$5", -5}, {"$-5", -5},
      {"1,234,567.5", 1234567.5f}, {"999,999", 999999}, {"-$12,000", -12000}, {"1,000e2", 100000},
      {"7.5%", 7.5f},   {" 10% ", 10},  {"-2%", -2},
  };
  for (const auto& [text, v] : ok) {
    auto r = ParseReal(text);
    // Stops the test here on a refusal, as reading an empty optional below would be undefined.
    ASSERT_TRUE(r.has_value()) << text;
    EXPECT_EQ(*r, v) << text;
  }
  // "1e39" is a valid double but exceeds the largest float, about 3.4e38. "1234,567" has four
  // digits before its comma, and "$5%" mixes the marks of an amount and a rate.
  for (const char* bad : {"abc", "1x", "inf", "nan", "-inf", "1e39", "-1e39", "0x10", "1,", ",5", "$",
                          "1e", "--1", "1 2", ".",
                          "1,5", "12,34", "1,2345", "1234,567", "1,234,56", "1,,234", "%", "5%%", "%5", "$5%",
                          "5 %x"})
    EXPECT_FALSE(ParseReal(bad).has_value()) << bad;
  // Refused by the 400-character limit, before any digit is converted.
  EXPECT_FALSE(ParseReal(std::string(2'000'000, '9')).has_value());
}

}  // namespace
}  // namespace kovex
