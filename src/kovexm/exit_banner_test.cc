#include "kovexm/exit_banner.h"

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(ExitBanner, FrameTextsAndLetters) {
  std::vector<std::string> lines = ExitBannerLines();
  ASSERT_EQ(lines.size(), 18u);
  std::string border;
  for (int i = 0; i < 40; ++i) border += i ? " *" : "*";
  EXPECT_EQ(lines[0], border);
  EXPECT_EQ(lines[15], border);
  for (int i = 0; i <= 15; ++i) {
    ASSERT_EQ(lines[i].size(), 79u) << i;
    EXPECT_EQ(lines[i].front(), '*') << i;
    EXPECT_EQ(lines[i].back(), '*') << i;
  }
  const std::string empty = "*" + std::string(77, ' ') + "*";
  EXPECT_EQ(lines[1], empty);
  EXPECT_EQ(lines[11], empty);
  // The nine letter rows: only "*" and blanks, nothing outside columns 11 to
  // 69, both ends reached, and the ninth row repeats the eighth.
  size_t first = 79, last = 0;
  for (int i = 2; i <= 10; ++i) {
    const std::string inner = lines[i].substr(1, 77);
    EXPECT_EQ(inner.find_first_not_of("* "), std::string::npos) << i;
    first = std::min(first, lines[i].find('*', 1));
    last = std::max(last, lines[i].rfind('*', 77));
    EXPECT_NE(inner.find('*'), std::string::npos) << i;
  }
  EXPECT_EQ(first + 1, 11u);
  EXPECT_EQ(last + 1, 69u);
  EXPECT_EQ(lines[10], lines[9]);
  // Five letters: at every row, columns 22, 34, 46 and 58 are the blank gaps.
  for (int i = 2; i <= 10; ++i)
    for (size_t gap : {22u, 34u, 46u, 58u}) EXPECT_EQ(lines[i][gap - 1], ' ') << i << " " << gap;
  EXPECT_EQ(lines[12].find("PERSONAL FINANCIAL PLANNER") + 1, 29u);
  EXPECT_EQ(lines[12].find_first_not_of(" ", 1) + 1, 29u);
  EXPECT_EQ(lines[13].find("Version 3.0") + 1, 35u);
  EXPECT_EQ(lines[13].find_first_not_of(" ", 1) + 1, 35u);
  EXPECT_EQ(lines[14].find_first_not_of(" ", 1) + 1, 8u) << "the owner's rights line starts at column 8";
  EXPECT_EQ(lines[16], std::string(79, '-'));
  EXPECT_EQ(lines[17], " (Use Disk #1 and Type KOVEX & Press Return to Restart Program at MAIN MENU)");
}

}  // namespace
}  // namespace kovex
