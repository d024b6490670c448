// The exit banner, drawn on a 79-column frame with "*" in columns 1 and 79.
#include "kovexm/exit_banner.h"

namespace kovex {

namespace {

constexpr int kWidth = 79;

// The letters K, O, V, E and X, eleven columns each, one blank between them,
// so that the word fills columns 11 to 69. Eight rows; the banner shows the
// last row twice.
const char* const kLetters[5][8] = {
    {"***     ***", "***    *** ", "***  ***   ", "******     ", "******     ", "***  ***   ", "***    *** ",
     "***     ***"},
    {" ********* ", "***     ***", "***     ***", "***     ***", "***     ***", "***     ***", "***     ***",
     " ********* "},
    {"***     ***", "***     ***", " ***   *** ", " ***   *** ", "  *** ***  ", "  *** ***  ", "   *****   ",
     "    ***    "},
    {"***********", "***        ", "***        ", "********   ", "********   ", "***        ", "***        ",
     "***********"},
    {"***     ***", " ***   *** ", "  *** ***  ", "   *****   ", "   *****   ", "  *** ***  ", " ***   *** ",
     "***     ***"},
};

std::string Border() {
  std::string s;
  for (int col = 1; col <= kWidth; ++col) s += col % 2 == 1 ? '*' : ' ';
  return s;
}

// A framed line with `text` starting at `column` (1-based), blanks elsewhere.
std::string Framed(const std::string& text = {}, int column = 2) {
  std::string s(kWidth, ' ');
  s.front() = '*';
  s.back() = '*';
  s.replace(static_cast<size_t>(column - 1), text.size(), text);
  return s;
}

}  // namespace

std::vector<std::string> ExitBannerLines() {
  std::vector<std::string> lines;
  lines.push_back(Border());
  lines.push_back(Framed());
  for (int row = 0; row < 9; ++row) {
    const int r = row < 8 ? row : 7;
    std::string word;
    for (int letter = 0; letter < 5; ++letter) {
      if (letter > 0) word += ' ';
      word += kLetters[letter][r];
    }
    lines.push_back(Framed(word, 11));
  }
  lines.push_back(Framed());
  lines.push_back(Framed("PERSONAL FINANCIAL PLANNER", 29));
  lines.push_back(Framed("Version 3.0", 35));
  lines.push_back(Framed("This copy belongs to its licensed owner - All Rights Reserved", 8));
  lines.push_back(Border());
  lines.push_back(std::string(kWidth, '-'));
  lines.push_back(" (Use Disk #1 and Type KOVEX & Press Return to Restart Program at MAIN MENU)");
  return lines;
}

}  // namespace kovex
