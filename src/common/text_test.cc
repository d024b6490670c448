#include "common/text.h"

#include <gtest/gtest.h>

namespace kovex {
namespace {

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

}  // namespace
}  // namespace kovex
