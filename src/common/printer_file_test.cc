/*
 * Checks how the printer's path is made from KOVEX_PRINTER, first through the real environment,
 * then with the folder and the value passed in.
 */
#include "common/printer_file.h"

#include <stdlib.h>

#include <gtest/gtest.h>

namespace kovex {
namespace {

TEST(PrinterFile, FromTheEnvironment) {
  ::setenv("KOVEX_PRINTER", "/tmp/somewhere/lp.txt", 1);
  EXPECT_EQ(PrinterPathFromEnvironment(), "/tmp/somewhere/lp.txt");
  EXPECT_TRUE(PrinterChosenByUser());
  ::setenv("KOVEX_PRINTER", "", 1);
  // A variable that is set but empty counts as not set.
  EXPECT_EQ(PrinterPathFromEnvironment(), "PRINTER.TXT");
  EXPECT_FALSE(PrinterChosenByUser());
  ::unsetenv("KOVEX_PRINTER");
  // The variable stays unset from here, so no value reaches a later test.
  EXPECT_EQ(PrinterPathFromEnvironment(), "PRINTER.TXT");
  EXPECT_FALSE(PrinterChosenByUser());
}

TEST(PrinterFile, ANamedFileIsTakenFromTheDataFolder) {
  // An absolute name drops the folder, and an empty folder leaves the name as it is.
  struct Case {
    const char* data;
    std::optional<std::string> named;
    const char* path;
  } cases[] = {
      {"/home/u/plan", std::nullopt, "/home/u/plan/PRINTER.TXT"},
      {"/home/u/plan", "", "/home/u/plan/PRINTER.TXT"},
      {"/home/u/plan", "lp.txt", "/home/u/plan/lp.txt"},
      {"/home/u/plan", "out/lp.txt", "/home/u/plan/out/lp.txt"},
      {"/home/u/plan", "/dev/lp0", "/dev/lp0"},
      {"", "lp.txt", "lp.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrinterFile(c.data, c.named).string(), c.path) << c.data << " " << c.named.value_or("(unset)");
}

}  // namespace
}  // namespace kovex
