/*
 * Checks that index lines read back as the printouts they were written from, and that one
 * malformed line makes the whole index unreadable instead of being skipped.
 */
#include "common/printer_index.h"

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(PrinterIndex, LinesReadBackAndAnythingElseIsRefused) {
  EXPECT_EQ(PrinterIndexPath("/data/PRINTER.TXT"), "/data/PRINTER.TXT.idx");
  std::string text = PrinterIndexLine({0, 66}) + PrinterIndexLine({4158, 63});
  EXPECT_EQ(text, "0 66\n4158 63\n");
  EXPECT_EQ(ParsePrinterIndex(text), (std::vector<Printout>{{0, 66}, {4158, 63}}));
  // An empty text is a valid index without entries, which differs from nullopt.
  EXPECT_EQ(ParsePrinterIndex(""), std::vector<Printout>{});
  // A dated line gives when, by which program and for which module; the
  // undated ones before it still read.
  const Printout dated{4158, 63, "2026-12-21 06:07:18", "DESKC", 6};
  EXPECT_EQ(PrinterIndexLine(dated), "4158 63 2026-12-21 06:07:18 DESKC 6\n");
  EXPECT_EQ(ParsePrinterIndex("0 66\n" + PrinterIndexLine(dated)), (std::vector<Printout>{{0, 66}, dated}));
  // Among these, the first lacks its line end, the number of 23 nines overflows uint64_t, the lone
  // 1 is no ten-character date, and a doubled blank leaves an empty word.
  for (const char* bad : {"0 66", "0\n", "0  66\n", "-1 66\n", "0 66 1\n", "x 66\n", " 0 66\n", "0 6a\n",
                          "99999999999999999999999 1\n", "0 66 2026-12-21 06:07:18 DESKC\n",
                          "0 66 2026-12-21 06:07 DESKC 6\n", "0 66 2026-12-21 06:07:18 deskc 6\n",
                          "0 66 2026-12-21 06:07:18 DESKC 6 \n", "0 66 2026-12-21  06:07:18 DESKC 6\n"})
    EXPECT_EQ(ParsePrinterIndex(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace kovex
