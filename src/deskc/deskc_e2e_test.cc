// End-to-end sessions: the built DESKC run in a temporary data folder with a
// prepared control record and scripted standard input; the programs it
// chains to are small recorders that keep the control record they got.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "common/format.h"
#include "testing/deskc_fixture.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;


// Runs the built program as a child process. Two temporary folders are kept apart: s.dir holds the
// data files and the redirected input, screen, error and printer text, while programs_ holds the
// recorder scripts that DESKC finds through KOVEX_PROGRAMS.
class DeskcEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("KOVEX_BIN");
    ASSERT_NE(bin, nullptr) << "KOVEX_BIN is not set";
    program_ = std::string(bin) + "/DESKC";
    ASSERT_TRUE(std::filesystem::exists(program_)) << program_;
    std::filesystem::create_directory(programs_.path() / "bin");
    for (const char* name : {"KOVEX", "KOVEXM", "DESKA", "DESKB", "DESKD"}) {
      std::filesystem::path script = programs_.path() / "bin" / name;
      // The script uses relative names, which works because Run changes into the data folder
      // first. A chain to KOVEXM therefore leaves OPNS.CTR.KOVEXM beside the data files.
      std::ofstream(script) << "#!/bin/sh\ncp OPNS.CTR OPNS.CTR." << name << "\n";
      ::chmod(script.c_str(), 0755);
    }
  }

  // Runs DESKC with the answers as standard input; returns its exit status.
  int Run(const std::string& input) {
    std::ofstream(s.dir / "input.txt") << input;
    std::string cmd = "cd '" + s.dir.path().string() + "' && KOVEX_PROGRAMS='" +
                      (programs_.path() / "bin").string() + "' KOVEX_PRINTER='" + (s.dir / "printer.txt").string() +
                      "' '" + program_ + "' < input.txt > screen.txt 2> errors.txt";
    // std::system gives a wait status, not an exit code, so it is unpacked here. The -1 marks a
    // shell that did not exit normally and cannot be mistaken for an exit code.
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ControlRecord Handed(const std::string& program) const {
    return DecodeControl(s.dir.Bytes("OPNS.CTR." + program));
  }
  std::vector<std::string> Printed() const { return Lines(s.dir.Text("printer.txt")); }

  DeskcSession s;
  TempDir programs_;
  std::string program_;
};

TEST_F(DeskcEndToEnd, WorkedExamplePrintedSavedAndBackToTheMenuProgram) {
  s.Control(4, 6);
  s.PutWorkedExample();
  // Print, save with Return, Return at the subjects menu.
  ASSERT_EQ(Run("2\n\n\n\n"), 0) << s.dir.Text("errors.txt");
  std::string screen = s.dir.Text("screen.txt");
  EXPECT_TRUE(Contains(screen, "AT RETIREMENT TOTAL TO HAVE:............. $   360,592\n"));
  EXPECT_TRUE(Contains(screen, "  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----"));
  std::vector<std::string> printed = Printed();
  ASSERT_EQ(printed.size(), 66u);
  EXPECT_EQ(printed[1], "                         PERSONAL RETIREMENT ANALYSIS");
  EXPECT_EQ(printed[47], "         To provide for desired income needed is:........  $   360,592");
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT").size(), 108u);
  EXPECT_EQ(s.dir.Bytes("GEN1.DAT").size(), 64u);
  EXPECT_EQ(s.dir.Bytes("GEN2.DAT").size(), 112u);
  EXPECT_EQ(s.dir.Bytes("GEN3.DAT").size(), 140u);
  // Comparing through a whole-number picture keeps the fraction of the stored figure out of the
  // test.
  EXPECT_EQ(FormatPicture(s.Shared().lump_sum_to_invest_now(), "#######"), "  84888");
  ControlRecord handed = Handed("KOVEXM");
  // Leaving through the subjects menu hands on run mode 7 and module 0.
  EXPECT_EQ(handed.run_mode(), 7.0f);
  EXPECT_EQ(handed.selected_module(), 0.0f);
  EXPECT_EQ(handed.value[4], 11.0f);
}

TEST_F(DeskcEndToEnd, TotalAnalysisOnALaserPrinterGoesOnToDeskd) {
  // The arguments are mode flag, module, run mode and printer type. Run mode 1 is a total
  // analysis, so three answers are enough: after the save DESKD follows without a subjects menu.
  s.Control(4, 6, 1, 1);
  s.PutWorkedExample();
  ASSERT_EQ(Run("2\n\n\n"), 0) << s.dir.Text("errors.txt");
  std::vector<std::string> printed = Printed();
  // A laser page is 4 empty lines, 56 lines of text and 3 empty lines, 63 in all, which puts the
  // first rule at index 4.
  ASSERT_EQ(printed.size(), 63u);
  EXPECT_EQ(printed[4], "    -----------------------------------------------------------------------");
  ControlRecord handed = Handed("DESKD");
  EXPECT_EQ(handed.selected_module(), 7.0f);
  EXPECT_EQ(handed.run_mode(), 1.0f);
  EXPECT_EQ(handed.printer_type(), 1.0f);
  EXPECT_TRUE(s.dir.Exists("KVX6.DAT"));
}

TEST_F(DeskcEndToEnd, DemonstrationWritesNoDataFile) {
  s.Control(0, 6);
  // Set-up, missing assumptions (three rates and accept), print, Return,
  // subjects menu 1: the total analysis starts in DESKA.
  ASSERT_EQ(Run("\n\n\n\n\n2\n\n\n1\n"), 0) << s.dir.Text("errors.txt");
  EXPECT_EQ(Printed().at(1), "                     SAMPLE PERSONAL RETIREMENT ANALYSIS");
  for (const char* name : {"KVX6.DAT", "GEN1.DAT", "GEN2.DAT", "GEN3.DAT"}) EXPECT_FALSE(s.dir.Exists(name)) << name;
  ControlRecord handed = Handed("DESKA");
  EXPECT_EQ(handed.run_mode(), 1.0f);
  EXPECT_EQ(handed.selected_module(), 1.0f);
  EXPECT_EQ(handed.mode_flag(), 0.0f);
}

TEST_F(DeskcEndToEnd, EndOfInputStopsWithoutSaving) {
  s.Control(4, 6);
  s.PutWorkedExample();
  const Record kvx6 = s.dir.Bytes("KVX6.DAT");
  // Input ends inside data entry, just after the current age. The typed 50 must not reach KVX6.DAT
  // and no main menu program may be started.
  EXPECT_NE(Run("1\n50\n"), 0);
  EXPECT_EQ(s.dir.Bytes("KVX6.DAT"), kvx6);
  EXPECT_FALSE(s.dir.Exists("OPNS.CTR.KOVEXM"));
}

}  // namespace
}  // namespace kovex
