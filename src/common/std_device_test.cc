/*
 * Checks the real device through the files it leaves behind: a Console drives a StdDevice whose
 * printer file lies in a temporary folder, and the tests compare that file and its index byte for
 * byte. Printer lines are kept in memory, so a test must flush or end a printout before it reads
 * the file.
 */
#include "common/std_device.h"

#include <gtest/gtest.h>

#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


TEST(StdDevice, TheScreenIsClearedWithAnsiCodesOnlyAtATerminalThatCanShowThem) {
  struct Case {
    bool terminal;
    const char* term;
    std::string_view clear;
  };
  const std::string_view ansi = "\x1b[H\x1b[2J", form_feed = "\f";
  // The null and empty cases hold the guard that must come before TERM is compared with "dumb".
  for (const Case& c : {Case{true, "xterm-256color", ansi}, Case{true, "linux", ansi}, Case{true, "dumb", form_feed},
                        Case{true, nullptr, form_feed}, Case{true, "", form_feed}, Case{false, "xterm", form_feed},
                        Case{false, "dumb", form_feed}})
    EXPECT_EQ(ClearScreenText(c.terminal, c.term), c.clear) << c.terminal << " " << (c.term ? c.term : "(unset)");
}

TEST(StdDevice, PrinterLinesAreAppendedEachWithItsLineEnd) {
  TempDir dir;
  dir.Put("PRINTER.TXT", {'o', 'l', 'd', '\n'});
  StdDevice dev((dir / "PRINTER.TXT").string());
  Console con(dev);
  con.printer().Print("Label:");
  con.printer().Tab(10);
  // "Label:" fills columns 1 to 6, so Tab(10) adds three blanks and the x stands in column 10.
  con.printer().PrintLine("x");
  con.printer().PrintLine();
  dev.Flush();
  EXPECT_EQ(dir.Text("PRINTER.TXT"), "old\nLabel:   x\n\n");
}

TEST(StdDevice, EachPrintoutIsNotedInTheIndexBesideThePrinterFile) {
  TempDir dir;
  dir.Put("PRINTER.TXT", {'o', 'l', 'd', '\n'});
  StdDevice dev((dir / "PRINTER.TXT").string());
  Console con(dev);
  con.printer().StartPrintout();
  con.printer().PrintLine("page one");
  con.printer().PrintLine();
  con.printer().EndPrintout();
  con.printer().StartPrintout();
  con.printer().EndPrintout();  // nothing printed: nothing noted
  con.printer().PrintLine("outside any printout");
  con.printer().StartPrintout();
  con.printer().PrintLine("page two");
  con.printer().EndPrintout();
  EXPECT_EQ(dir.Text("PRINTER.TXT"), "old\npage one\n\noutside any printout\npage two\n");
  // Each index line is start offset, then line count. "old\n" is 4 bytes; the first printout adds
  // 10 and the line outside 21, so the second starts at 35. That line must reach the file before
  // the length is taken.
  EXPECT_EQ(dir.Text("PRINTER.TXT.idx"), "4 2\n35 1\n");

  // A printer file that is not there yet starts at 0.
  StdDevice fresh((dir / "NEW.TXT").string());
  Console con2(fresh);
  con2.printer().StartPrintout();
  con2.printer().PrintLine("x");
  con2.printer().EndPrintout();
  EXPECT_EQ(dir.Text("NEW.TXT.idx"), "0 1\n");
}

TEST(StdDevice, APrinterThatIsNoRegularFileHasNoIndex) {
  StdDevice dev("/dev/null");
  Console con(dev);
  con.printer().StartPrintout();
  con.printer().PrintLine("gone");
  con.printer().EndPrintout();
  // /dev/null exists but is no regular file, so no printout is begun and PrintoutEnd returns
  // before it opens an index.
  EXPECT_FALSE(std::filesystem::exists("/dev/null.idx"));
}

}  // namespace
}  // namespace kovex
