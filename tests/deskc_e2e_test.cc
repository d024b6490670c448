// End-to-end sessions of DESKC: the built program run in a fresh data folder
// with a prepared control record and scripted standard input; the programs
// it chains to are the harness's recorders, which keep the control record
// they were started with.
#include <gtest/gtest.h>

#include <string>

#include "common/data_store.h"
#include "common/format.h"
#include "common/shared_files.h"
#include "deskc/retirement_file.h"
#include "deskc/deskc_fixture.h"
#include "testing/e2e.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

class DeskcEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override { s.UseReal("DESKC"); }

  // OPNS.CTR as StartingControl makes it.
  void Start(float mode_flag, float selected_module, float run_mode = 2, float printer_type = 0) {
    s.PutControl(StartingControl(mode_flag, selected_module, run_mode, printer_type));
  }
  // The worked example's shared files and KVX6.DAT.
  void PutWorkedExample() {
    DataStore store(s.data());
    ASSERT_TRUE(IsOk(WriteSharedFiles(store, WorkedExampleShared())));
    ASSERT_TRUE(IsOk(store.Write(kRetirementFile.name, EncodeRetirement(WorkedExampleFigures(), {}))));
  }
  e2e::Result Run(const std::string& input) { return s.RunInput("DESKC", input); }
  // The control record `program` was started with.
  ControlRecord Handed(const std::string& program) const {
    for (const e2e::Started& st : s.Starts())
      if (st.program == program) return st.ctl;
    ADD_FAILURE() << program << " was not started";
    return {};
  }
  std::vector<std::string> Printed() const { return Lines(s.Text("PRINTER.TXT")); }
  SharedFiles Shared() {
    DataStore store(s.data());
    return ReadSharedFiles(store);
  }

  e2e::Session s;
};

TEST_F(DeskcEndToEnd, WorkedExamplePrintedSavedAndBackToTheMenuProgram) {
  Start(4, 6);
  PutWorkedExample();
  // Print, save with Return, Return at the subjects menu.
  const e2e::Result r = Run("2\n\n\n\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  const std::string& screen = r.screen;
  EXPECT_TRUE(Contains(screen, "AT RETIREMENT TOTAL TO HAVE:............. $   360,592\n"));
  EXPECT_TRUE(Contains(screen, "  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----"));
  std::vector<std::string> printed = Printed();
  ASSERT_EQ(printed.size(), 66u);
  EXPECT_EQ(printed[1], "                         PERSONAL RETIREMENT ANALYSIS");
  EXPECT_EQ(printed[47], "         To provide for desired income needed is:........  $   360,592");
  EXPECT_EQ(s.Bytes("KVX6.DAT").size(), 108u);
  EXPECT_EQ(s.Bytes("GEN1.DAT").size(), 64u);
  EXPECT_EQ(s.Bytes("GEN2.DAT").size(), 112u);
  EXPECT_EQ(s.Bytes("GEN3.DAT").size(), 140u);
  EXPECT_EQ(FormatPicture(Shared().lump_sum_to_invest_now(), "#######"), "  84888");
  ControlRecord handed = Handed("KOVEXM");
  EXPECT_EQ(handed.run_mode(), 7.0f);
  EXPECT_EQ(handed.selected_module(), 0.0f);
  EXPECT_EQ(handed.value[4], 11.0f);
}

TEST_F(DeskcEndToEnd, TotalAnalysisOnALaserPrinterGoesOnToDeskd) {
  Start(4, 6, 1, 1);
  PutWorkedExample();
  const e2e::Result r = Run("2\n\n\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  std::vector<std::string> printed = Printed();
  ASSERT_EQ(printed.size(), 63u);
  EXPECT_EQ(printed[4], "    -----------------------------------------------------------------------");
  ControlRecord handed = Handed("DESKD");
  EXPECT_EQ(handed.selected_module(), 7.0f);
  EXPECT_EQ(handed.run_mode(), 1.0f);
  EXPECT_EQ(handed.printer_type(), 1.0f);
  EXPECT_TRUE(s.Exists("KVX6.DAT"));
}

TEST_F(DeskcEndToEnd, DemonstrationWritesNoDataFile) {
  Start(0, 6);
  // Set-up, missing assumptions (three rates and accept), print, Return,
  // subjects menu 1: the total analysis starts in DESKA.
  const e2e::Result r = Run("\n\n\n\n\n2\n\n\n1\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(Printed().at(1), "                     SAMPLE PERSONAL RETIREMENT ANALYSIS");
  for (const char* name : {"KVX6.DAT", "GEN1.DAT", "GEN2.DAT", "GEN3.DAT"}) EXPECT_FALSE(s.Exists(name)) << name;
  ControlRecord handed = Handed("DESKA");
  EXPECT_EQ(handed.run_mode(), 1.0f);
  EXPECT_EQ(handed.selected_module(), 1.0f);
  EXPECT_EQ(handed.mode_flag(), 0.0f);
}

TEST_F(DeskcEndToEnd, EndOfInputStopsWithoutSaving) {
  Start(4, 6);
  PutWorkedExample();
  const Record kvx6 = s.Bytes("KVX6.DAT");
  EXPECT_NE(Run("1\n50\n").status, 0);
  EXPECT_EQ(s.Bytes("KVX6.DAT"), kvx6);
  EXPECT_TRUE(s.Starts().empty()) << "nothing was handed over";
}

}  // namespace
}  // namespace kovex
