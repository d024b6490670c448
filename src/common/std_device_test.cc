#include "common/std_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


TEST(StdDevice, PrinterLinesAreAppendedEachWithItsLineEnd) {
  TempDir dir;
  dir.Put("PRINTER.TXT", {'o', 'l', 'd', '\n'});
  StdDevice dev((dir / "PRINTER.TXT").string());
  Console con(dev);
  con.printer().Print("Label:");
  con.printer().Tab(10);
  con.printer().PrintLine("x");
  con.printer().PrintLine();
  dev.Flush();
  EXPECT_EQ(dir.Text("PRINTER.TXT"), "old\nLabel:   x\n\n");
}

TEST(StdDevice, PrinterFileFromTheEnvironment) {
  ::setenv("KOVEX_PRINTER", "/tmp/somewhere/lp.txt", 1);
  EXPECT_EQ(PrinterPathFromEnvironment(), "/tmp/somewhere/lp.txt");
  ::setenv("KOVEX_PRINTER", "", 1);
  EXPECT_EQ(PrinterPathFromEnvironment(), "PRINTER.TXT");
  ::unsetenv("KOVEX_PRINTER");
  EXPECT_EQ(PrinterPathFromEnvironment(), "PRINTER.TXT");
}

}  // namespace
}  // namespace kovex
