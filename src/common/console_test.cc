#include "common/console.h"

#include <gtest/gtest.h>

#include "testing/test_device.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


TEST(Console, TabMovesToColumnOrToNextLine) {
  TestDevice dev;
  Console con(dev);
  con.Print("abc");
  con.Tab(8);
  con.Print("x");
  EXPECT_EQ(con.column(), 9);
  con.Print(std::string(51, '.'));  // now at column 60
  con.Tab(58);
  con.PrintLine("y");
  EXPECT_EQ(dev.screen(), "abc    x" + std::string(51, '.') + "\n" + std::string(57, ' ') + "y\n");
}

// A tab by where the print position stands: before the column it pads, at
// the column it leaves the line alone, past it it starts a new line.
TEST(Console, TabByThePrintPosition) {
  const struct {
    const char* before;
    int column;
    const char* screen;
  } cases[] = {
      {"abc", 8, "abc    x\n"},  // from column 4 to 8
      {"abc", 4, "abcx\n"},      // at column 4 already
      {"abc", 3, "abc\n  x\n"},  // past it
      {"", 1, "x\n"},
      {"abc", 0, "abc\nx\n"},   // below 1: column 1
  };
  for (const auto& c : cases) {
    TestDevice dev;
    Console con(dev);
    con.Print(c.before);
    con.Tab(c.column);
    con.PrintLine("x");
    EXPECT_EQ(dev.screen(), c.screen) << c.before << " " << c.column;
  }
}

TEST(Console, ReadRealEmptyIsZeroAndBadTextAsksAgain) {
  TestDevice dev({"", "abc", "42"});
  Console con(dev);
  EXPECT_EQ(con.ReadReal("X: "), 0);
  EXPECT_EQ(con.ReadReal("Y: "), 42);
  EXPECT_EQ(dev.screen(), "X: \nY: abc\n?Redo from start\nY: 42\n");
  EXPECT_THROW(con.ReadReal("Z: "), EndOfInput);
}

TEST(Console, ReadTextTakesTheLineAsItStands) {
  TestDevice dev({"  10/15/90 ", ""});
  Console con(dev);
  EXPECT_EQ(con.ReadText("Date: "), "  10/15/90 ");
  EXPECT_EQ(con.ReadText("Date: "), "");
  EXPECT_EQ(dev.screen(), "Date:   10/15/90 \nDate: \n");
  EXPECT_THROW(con.ReadText("Date: "), EndOfInput);
}

// Keys such as the arrows or Tab put control characters into the typed
// line; stored texts hold printable characters only, so that neither the
// screen nor the printer ever receives an escape sequence from them.
TEST(Console, ReadTextDropsControlCharacters) {
  TestDevice dev({"12/3\x1b[D1", "\tA\x7f\fB"});
  Console con(dev);
  EXPECT_EQ(con.ReadText("Date: "), "12/3[D1");
  EXPECT_EQ(con.ReadText("Date: "), "AB");
}

TEST(Console, PromptLeavesColumnAtLineStart) {
  TestDevice dev({"7"});
  Console con(dev);
  con.ReadReal("Answer: ");
  EXPECT_EQ(con.column(), 1);
  con.Tab(3);
  con.PrintLine("z");
  EXPECT_EQ(dev.screen(), "Answer: 7\n  z\n");
}

TEST(Console, PrinterHasItsOwnPositionAndJoinsOpenLines) {
  TestDevice dev;
  Console con(dev);
  con.Print("screen");
  Printer& p = con.printer();
  p.Print("Label:");
  p.Tab(58);
  p.PictureLine(12.345f, "###.#%");
  p.PrintLine();
  EXPECT_EQ(dev.printed().size(), 2u);
  EXPECT_EQ(dev.printed()[0], "Label:" + std::string(51, ' ') + " 12.3%");
  EXPECT_EQ(dev.printed()[1], "");
  EXPECT_EQ(dev.screen(), "screen");
}

TEST(Console, RuleAndClear) {
  TestDevice dev;
  Console con(dev);
  con.Print("abc");
  con.Clear();
  EXPECT_EQ(con.column(), 1);
  con.Rule();
  EXPECT_EQ(dev.screen(), "abc\f" + std::string(78, '-') + "\n");
}

}  // namespace
}  // namespace kovex
