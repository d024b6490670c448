/*
 * Pins down the exact text that the number formatters give, blanks and overflow marks included.
 * Tables of value and expected text drive the picture, rate and plain forms, with separate checks
 * for infinities, NaN and extreme sizes. Many cases come in pairs on either side of a limit, such
 * as the last value that fits a field and the first that doesn't, so a change in rounding or width
 * shows at once.
 */
#include "common/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kovex {
namespace {

// The value is a float, so a decimal such as 12.345f is the nearest float to it, not the decimal
// itself.
struct PictureCase {
  const char* picture;
  float value;
  const char* printed;
};

TEST(FormatPicture, ExamplesAndEdges) {
  // The "%" of an overflow stands behind the prefix: 12345678 needs 10 characters in a field of 9,
  // hence "$%12,345,678". Rounding can cause it as well: 999.96 becomes 1000.0, six characters for
  // five columns.
  const PictureCase cases[] = {
      {"$#,###,###", 1234567, "$1,234,567"},
      {"$#,###,###", 1234, "$    1,234"},
      {"$#,###,###", 0, "$        0"},
      {"$#,###,###", -1234, "$   -1,234"},
      {"$#,###,###", 12345678, "$%12,345,678"},
      {"$#,###,###", -1234567, "$%-1,234,567"},
      {"###.#%", 12.345f, " 12.3%"},
      {"###.#%", 100, "100.0%"},
      {"###.#%", 999.96f, "%1000.0%"},
      {"##.##%", 7.5f, " 7.50%"},
      {"###.##", 0.5f, "  0.50"},
      {"$#######", 12345.6f, "$  12346"},
      {"$#######", 10000000, "$%10000000"},
      {"   $#,###,###", 113000, "   $  113,000"},
      {"#,###,###", -101000, " -101,000"},
      {"$##,###,###", 1018200, "$ 1,018,200"},
      {"###", 85, " 85"},
      {"$###,###", 7959.89f, "$  7,960"},
      {"##.##", 0, " 0.00"},
      {"###.#%", -0.04f, "  0.0%"},   // rounds to zero: no minus sign
      {"###,###", 999999, "999,999"},
      {"###,###", 1000000, "%1,000,000"},
      // Exact halves round away from zero.
      {"#", 2.5f, "3"},
      {"#", 0.5f, "1"},
      {"###.#%", 12.25f, " 12.3%"},
      {"###.#%", -12.25f, "-12.3%"},
      {"$#######", 2.5f, "$      3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPicture(c.value, c.picture), c.printed) << c.picture << " " << c.value;
}

TEST(FormatPicture, TotalForEveryFloat) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(FormatPicture(inf, "$#,###,###"), "$%INF");
  EXPECT_EQ(FormatPicture(-inf, "##.##%"), "%-INF%");
  EXPECT_EQ(FormatPicture(std::nanf(""), "###"), "%NAN");
  // The largest float has 39 digits, so only the start is compared: the prefix, then the overflow
  // mark.
  std::string big = FormatPicture(std::numeric_limits<float>::max(), "$#,###,###");
  EXPECT_EQ(big.substr(0, 2), "$%");
  EXPECT_EQ(FormatPicture(1e-30f, "###.##"), "  0.00");
}

TEST(FormatRate, ARateOf100OrMoreTakesAColumnMoreNotTheOverflowMark) {
  // 99.994 and 99.996 lie on either side of the rounding step to 100.00, where the wider picture
  // takes over. "-5.00" fills the five columns exactly, and 1000 is too wide even for six.
  const std::pair<float, const char*> cases[] = {
      {7.5f, " 7.50%"}, {25, "25.00%"}, {99.994f, "99.99%"}, {99.996f, "100.00%"},
      {100, "100.00%"}, {140, "140.00%"}, {1000, "%1000.00%"}, {-5, "-5.00%"},
  };
  for (const auto& [v, printed] : cases) EXPECT_EQ(FormatRate(v), printed) << v;
}

TEST(FormatPlain, Examples) {
  // 9999999 and 10000000 stand on either side of the change to the exponent form. 12345678 shows
  // the cut to 7 digits, rounded up at the last one. The blank in front is the sign position,
  // taken by the minus in "-20 ".
  const std::pair<float, const char*> cases[] = {
      {65, " 65 "},       {25, " 25 "},        {0.5f, " .5 "},
      {-0.5f, "-.5 "},    {0, " 0 "},          {12345678, " 1.234568E+07 "},
      {-20, "-20 "},      {1234567, " 1234567 "}, {20.5f, " 20.5 "},
      {7.25f, " 7.25 "},  {10000000, " 1E+07 "}, {9999999, " 9999999 "},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(FormatPlain(v), text) << v;
  EXPECT_EQ(FormatPlain(std::numeric_limits<float>::infinity()), " INF ");
  EXPECT_EQ(FormatPlain(std::nanf("")), " NAN ");
}

}  // namespace
}  // namespace kovex
