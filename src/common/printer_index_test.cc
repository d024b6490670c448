#include "common/printer_index.h"

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(PrinterIndex, LinesReadBackAndAnythingElseIsRefused) {
  EXPECT_EQ(PrinterIndexPath("/data/PRINTER.TXT"), "/data/PRINTER.TXT.idx");
  std::string text = PrinterIndexLine({0, 66}) + PrinterIndexLine({4158, 63});
  EXPECT_EQ(text, "0 66\n4158 63\n");
  EXPECT_EQ(ParsePrinterIndex(text), (std::vector<Printout>{{0, 66}, {4158, 63}}));
  EXPECT_EQ(ParsePrinterIndex(""), std::vector<Printout>{});
  for (const char* bad : {"0 66", "0\n", "0  66\n", "-1 66\n", "0 66 1\n", "x 66\n", " 0 66\n", "0 6a\n",
                          "99999999999999999999999 1\n"})
    EXPECT_EQ(ParsePrinterIndex(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace kovex
