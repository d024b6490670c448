/*
 * Checks how the economic rates are carried in the GEN1 record and how the screen that asks for
 * them behaves. The first case works on the record alone; the other two feed scripted answers to a
 * test device and compare the returned rates and the text shown. A script holds three rates and a
 * confirmation for each pass of the screen.
 */
#include "common/missing_assumptions.h"

#include <gtest/gtest.h>

#include "common/real_math.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

TEST(MissingAssumptions, RatesTravelThroughGen1FieldsFiveOneAndTwoOnly) {
  SharedFiles files;
  // Each byte gets a value from its position, so that a stray write to a neighbouring field shows
  // in the comparison below.
  for (size_t i = 0; i < files.gen1.size(); ++i) files.gen1[i] = static_cast<uint8_t>(0xA0 + i);
  const Record before = files.gen1;
  files.set_before_tax_yield_rate(10);
  files.set_inflation_rate(4);
  files.set_marginal_tax_bracket(30);
  const EconomicRates r = TakeSharedRates(files);
  EXPECT_EQ(r.yield_rate, 10);
  EXPECT_EQ(r.inflation, 4);
  EXPECT_EQ(r.tax_bracket, 30);
  EXPECT_EQ(r.after_tax_rate, AfterTaxRate(30, 10));

  PutSharedRates(files, {8, 5, 25, 6});
  EXPECT_EQ(files.before_tax_yield_rate(), 8);
  EXPECT_EQ(files.inflation_rate(), 5);
  EXPECT_EQ(files.marginal_tax_bracket(), 25);
  // Bytes 0 to 7 hold the other two rates, so the comparison starts after them.
  for (size_t i = 8; i < before.size(); ++i) {
    if (i >= 16 && i < 20) continue;  // the before-tax yield rate
    EXPECT_EQ(files.gen1[i], before[i]) << "byte " << i;
  }
}

TEST(MissingAssumptions, ReturnTakesTheDefaultsUnderTheCallingModulesTitle) {
  TestDevice dev({"", "", "", ""});
  Console con(dev);
  ControlRecord ctl;
  ctl.mode_flag() = 4;
  const EconomicRates r = EnterMissingAssumptions(con, ctl, 5, {0, 0, 0, 0});
  EXPECT_EQ(r.yield_rate, 8);
  EXPECT_EQ(r.inflation, 5);
  EXPECT_EQ(r.tax_bracket, 25);
  // 8% less a quarter for tax: 8 x (1 - 25/100) = 6.
  EXPECT_EQ(r.after_tax_rate, 6);
  const std::string rule(78, '-');
  // Each rule with its line end is 79 characters; the other 51 are the form feed, 49 of title and
  // a line end.
  EXPECT_EQ(dev.screen().substr(0, 2 * 79 + 51), "\f" + rule + "\nKOVEX - EDUCATION EXPENSE PLANNING - REGULAR MODE\n" + rule + "\n");
  EXPECT_FALSE(Contains(dev.screen(), "//"));
  EXPECT_EQ(dev.answers_left(), 0u);
}

TEST(MissingAssumptions, ReeditShowsTheRatesAsTheyStandAndRatesAtZeroAreHeldAboveIt) {
  // First pass 7, Return (5) and 30, then REEDIT; second pass: 1 sets the
  // yield and the bracket to 0, which are held at 0.00001 once the screen is
  // accepted, and a negative answer keeps the inflation as it stands.
  TestDevice dev({"7", "", "30", "1", "1", "-2", "1", ""});
  Console con(dev);
  ControlRecord ctl;  // demonstration mode
  const EconomicRates r = EnterMissingAssumptions(con, ctl, 6, {0, 4, 0, 0});
  EXPECT_EQ(r.yield_rate, 0.00001f);
  // Return does not keep the 4 passed in: the first pass sets the default 5, and -2 then leaves
  // that 5.
  EXPECT_EQ(r.inflation, 5);
  EXPECT_EQ(r.tax_bracket, 0.00001f);
  EXPECT_EQ(r.after_tax_rate, AfterTaxRate(0.00001f, 0.00001f));
  const std::vector<std::string> screens = dev.Screens();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_TRUE(Contains(screens[0], "KOVEX - RETIREMENT PLANNING - DEMONSTRATION MODE"));
  EXPECT_TRUE(Contains(screens[0], "//For Demo we will use 10%, 5% and 35% respectively//"));
  EXPECT_TRUE(Contains(screens[1], "F(1)  Current Before-Tax  Yield Rate:............. %  7.00\n"));
  EXPECT_TRUE(Contains(screens[1], "F(3)  Current Marginal Tax Bracket:............... % 30.00\n"));
}

}  // namespace
}  // namespace kovex
