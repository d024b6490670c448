#include "common/text.h"

#include <gtest/gtest.h>

#include "common/console.h"
#include "common/fields.h"
#include "testing/test_device.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


TEST(PrintableText, KeepsPrintableCharactersAndCutsAtACharacterBoundary) {
  const struct {
    std::string in;
    size_t max;
    std::string out;
  } cases[] = {
      {"ANNA", 12, "ANNA"},
      {"BARTHOLOMEW JR", 12, "BARTHOLOMEW"},          // cut at 12, trailing blank dropped
      {"ANNA    ", 12, "ANNA"},
      {"ZO\xC3\xAB", 12, "ZO\xC3\xAB"},                  // two-byte character kept whole
      {"ABCDEFGHIJK\xC3\xAB", 12, "ABCDEFGHIJK"},        // it would end at byte 13: left out
      {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE5\x90\x8D", 10, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
      {"AB\x1b[2JCD\x7f", 12, "AB[2JCD"},                // escape and DEL out
      {"A\xC2\x9B" "B", 12, "AB"},                      // a C1 control (CSI) out
      {"A\xFF\xC3" "B\x80" "C", 12, "ABC"},              // stray and cut-short bytes out
      {"A\xC0\xAF" "B", 12, "AB"},                      // overlong form out
      {"A\xED\xA0\x80" "B", 12, "AB"},                  // surrogate out
      {std::string("A\0B", 3), 12, "AB"},
      {"", 12, ""},
      {"   ", 12, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrintableText(c.in, c.max), c.out) << c.in;
    EXPECT_LE(PrintableText(c.in, c.max).size(), c.max);
  }
}

TEST(TextColumns, CountsCharactersNotBytes) {
  EXPECT_EQ(TextColumns("ANNA"), 4u);
  EXPECT_EQ(TextColumns("ZO\xC3\xAB"), 3u);
  EXPECT_EQ(TextColumns("\xF0\x9F\x98\x80!"), 2u);
}

TEST(Printable, ControlCharactersAndStrayBytesGoEverythingElseStays) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"10/15/90", "10/15/90"},
      {"a\x1b[2Jb", "a[2Jb"},                     // ESC
      {"a\tb\rc\x7f\x01", "abc"},                 // C0 and DEL
      {"line\nnext", "line\nnext"},               // line ends stay
      {"x\x9b" "31m\x85y", "x31my"},              // C1 as single bytes
      {"x\xc2\x9b" "31m\xc2\x80y", "x31my"},      // C1 in UTF-8 (U+009B, U+0080)
      {"caf\xc3\xa9 \xc2\xa0\xe2\x82\xac", "caf\xc3\xa9 \xc2\xa0\xe2\x82\xac"},  // é, no-break space, €
      {"\xe9t\xe9", "t"},                         // bytes that are not UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Printable(c.in), c.out) << c.in;
    EXPECT_EQ(IsPrintable(c.in), c.in == c.out) << c.in;
  }
}

TEST(CutAtCharacter, NeverInsideACharacter) {
  EXPECT_EQ(CutAtCharacter("10/15/90 and more", 8), "10/15/90");
  EXPECT_EQ(CutAtCharacter("short", 8), "short");
  EXPECT_EQ(CutAtCharacter("1234567\xc3\xa9", 8), "1234567");         // é would straddle the cut
  EXPECT_EQ(CutAtCharacter("123456\xe2\x82\xac", 8), "123456");       // so would €
  EXPECT_EQ(CutAtCharacter("12345\xe2\x82\xac" "9", 8), "12345\xe2\x82\xac");
  EXPECT_EQ(CutAtCharacter("1234567\x80\x80\x80", 8), "1234567\x80");  // stray bytes cut as bytes

  Record rec;
  PutText(rec, 0, 8, "1234567\xc3\xa9");
  EXPECT_EQ(GetText(rec, 0, 8), "1234567 ");
}

TEST(Printable, NothingTypedOrReadReachesScreenOrPrinterAsAControl) {
  TestDevice dev({"12/\x1b[31m01/\xc2\x9b" "90"});
  Console con(dev);
  std::string date = con.ReadText("Date: ");
  EXPECT_EQ(date, "12/[31m01/90") << "stored without controls";
  con.PrintLine("from a file: \x1b]0;title\x07" "ok");
  con.printer().PrintLine("printed \x1b" "E\x8d" "ok");
  EXPECT_NE(dev.screen().find("from a file: ]0;titleok\n"), std::string::npos);
  EXPECT_EQ(con.column(), 1);
  ASSERT_EQ(dev.printed().size(), 1u);
  EXPECT_EQ(dev.printed()[0], "printed Eok");
}


TEST(ShownText, ControlsAndIllFormedBytesAreShownAsHexEverythingElseStays) {
  const struct {
    std::string in, shown;
  } cases[] = {
      {"GEN1.DAT inflation rate", "GEN1.DAT inflation rate"},
      {"\x1b]0;OWNED\x07", "\\x1B]0;OWNED\\x07"},  // a window title, set by a key
      {"a\nb\tc\rd\x7f", "a\\x0Ab\\x09c\\x0Dd\\x7F"},
      {"\xc2\x9b" "31m", "\\xC2\\x9B31m"},             // CSI as a C1 control
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // well-formed text stays
      {"\xff\xfe", "\\xFF\\xFE"},                     // not UTF-8
      {"\xc3", "\\xC3"},                              // cut short
      {"\xc0\xaf", "\\xC0\\xAF"},                     // an overlong slash
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},            // a surrogate
      {std::string("nul\0here", 8), "nul\\x00here"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownText(c.in), c.shown) << c.in;
    EXPECT_TRUE(IsPrintableUtf8(ShownText(c.in)));
  }
}

}  // namespace
}  // namespace kovex
