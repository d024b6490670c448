#include "deskd/deskd_program.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/control_record.h"
#include "common/shared_files.h"
#include "deskd/capital_needs_files.h"
#include "deskd/deskd_fixture.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"
#include "testing/memory_disk.h"
#include "testing/test_device.h"
#include "testing/testing.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

// Shared files as module 3 and module 4 leave them, with a foreign byte in
// every reserved place that DESKD must carry.
SharedFiles Planned() {
  SharedFiles sh;
  sh.set_before_tax_yield_rate(10);
  sh.set_inflation_rate(5);
  sh.set_marginal_tax_bracket(25);
  sh.set_emergency_fund_amount(10000);
  sh.set_total_liabilities(150000);
  sh.set_cash_and_investment_assets(80000);
  sh.set_education_fund_today(58071);
  sh.gen1[8] = 0x5A;    // reserved field 3
  sh.gen2[91] = 0x5B;   // reserved field 14
  sh.gen3[35] = 0x5C;   // reserved field 6
  sh.gen3[135] = 0x5D;  // no field
  return sh;
}

// Module 7's two entry pages as the worked example has them: the linked
// items take the shared figures on Return.
const std::vector<std::string> kCapitalEntry = {"15000", "", "", "", "", "",
                                                "6000", "20", "2500", "250000", "", ""};
// Module 8's pages: the worked example, the waiting period's Return gives 3.
const std::vector<std::string> kIncomeEntry = {"6000", "2500", "", "1200", "800", "", "", "20", ""};

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DeskdProgram, ModuleSevenEnteredSavedWithItsSharedFieldAndEveryOtherByteCarried) {
  DeskdSession s;
  s.Control(4, 7);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, Planned())));
  const SharedFiles before = s.Shared();
  // 1: the entry pages; Return saves; Return at the subjects menu leaves.
  Outcome o = s.Run(Then(Then({"1"}, kCapitalEntry), {"", ""}));
  EXPECT_EQ(o, ChainOf("KOVEXM"));
  EXPECT_FALSE(Contains(s.Screen(), "NOTE: For This Module to Compute Correctly"));
  // The emergency fund is the shared files' $10,000, not the worked
  // example's $25,000: the need is $15,000 less than $596,005.
  EXPECT_TRUE(Contains(s.Screen(), "ADDITIONAL LIFE INSURANCE NEEDED:................. $   581,005\n"));
  EXPECT_TRUE(Contains(s.Screen(), "  ----  Saving Data to Data Files - Wait for Menu Screen  ----\n"));
  EXPECT_TRUE(Contains(s.Screen(), "PLANNING SUBJECTS MENU:\n"));

  EXPECT_EQ(s.dir.Bytes(kCapitalNeedsFile.name),
            EncodeCapitalNeeds({{15000, 150000, 10000, 58071, 0, 6000, 20, 2500, 250000, 80000}}));
  const SharedFiles after = s.Shared();
  EXPECT_EQ(std::lround(after.additional_life_insurance()), 581005);
  SharedFiles expected = before;
  expected.set_additional_life_insurance(after.additional_life_insurance());
  EXPECT_EQ(after.gen1, expected.gen1);
  EXPECT_EQ(after.gen2, expected.gen2);
  EXPECT_EQ(after.gen3, expected.gen3);
  EXPECT_EQ(s.Ctl().value, ControlOf({.run_mode = 7, .value5 = 11, .value6 = 12, .mode_flag = 4, .value9 = 13}).value);
}

TEST(DeskdProgram, TotalAnalysisRunsSevenToTenAndEndsAtTheMainMenu) {
  DeskdSession s;
  s.Control(4, 7, 1);
  ASSERT_TRUE(IsOk(WriteSharedFiles(s.store, Planned())));
  // 7 and 8 entered, 9 as it is (Return at N(1) takes the cash and
  // investments, at N(2) the 10 years), the recap, then the main menu.
  Outcome o = s.Run(Then(Then(Then(Then({"1"}, kCapitalEntry), {"", "1"}), kIncomeEntry),
                         {"", "1", "", "", "", "", ""}));
  EXPECT_EQ(o, ChainOf("KOVEXM"));
  EXPECT_EQ(s.Ctl().value,
            ControlOf({.run_mode = 7, .selected_module = 10, .value5 = 11, .value6 = 12, .mode_flag = 4, .value9 = 13})
                .value);
  EXPECT_EQ(s.dev.printed().size(), 0u);
  const SharedFiles sh = s.Shared();
  EXPECT_EQ(std::lround(sh.additional_life_insurance()), 581005);
  EXPECT_EQ(sh.disability_income_gap(), 1500);
  EXPECT_EQ(s.dir.Bytes(kIncomeProtectionFile.name), EncodeIncomeProtection({{6000, 2500, 0, 1200, 800, 3, 20}}));
  EXPECT_EQ(s.dir.Bytes(kTaxInflationFile.name), EncodeTaxInflation({80000, 10}));
  const std::string& screen = s.Screen();
  EXPECT_TRUE(Contains(screen, "RESERVE SHORTFALL:................................ $     5,600\n"));
  EXPECT_TRUE(Contains(screen, "  ----  Loading Selected SUBJECT & DATA - Wait for MENU SCREEN  ----\n"));
  // The recap shows what this run saved, and no saving message follows it.
  EXPECT_TRUE(Contains(screen, " 7. LIFE INSURANCE  Additional Life Insurance Needed:... $   581,005\n"));
  EXPECT_TRUE(Contains(screen, " 8. DISABILITY      Monthly Disability Income Gap:...... $     1,500\n"));
  EXPECT_TRUE(Contains(screen, " 9. TAX & INFLATION Real After-Tax Rate of Return:......       2.38%\n"));
  EXPECT_TRUE(Contains(screen, " 2. INCOME/EXPENSE  not yet planned\n"));
  const std::string after_recap = screen.substr(screen.rfind("RECAP OF INFORMATION"));
  EXPECT_FALSE(Contains(after_recap, "Saving Data"));
  EXPECT_TRUE(Contains(after_recap, "Type OPTION# Desired or Just Press Return to Continue:.... \n"));
  EXPECT_TRUE(Contains(after_recap, "  ----  Returning to PLANNING MAIN MENU - Wait for MENU SCREEN  ----\n"));
}

TEST(DeskdProgram, MissingAssumptionsOnceBeforeTheFirstModuleNeverBeforeTheRecap) {
  DeskdSession s;
  s.Control(4, 10);
  // The recap: nothing planned, no assumptions screen. Then module 9 from
  // the menu: the screen (10% typed, Return for 5% and 25%); Return saves.
  // Then module 8: no second screen; option 3 leaves without saving.
  Outcome o = s.Run({"", "9", "10", "", "", "", "", "8", "3"});
  EXPECT_EQ(o, ChainOf("KOVEXM"));
  EXPECT_EQ(s.dev.screen().find("NOTE: For This Module to Compute Correctly"),
            s.dev.screen().rfind("NOTE: For This Module to Compute Correctly"));
  ASSERT_TRUE(Contains(s.Screen(), "NOTE: For This Module to Compute Correctly"));
  EXPECT_LT(s.Screen().find(" 4. ASSUMPTIONS     not yet planned\n"),
            s.Screen().find("KOVEX - TAX & INFLATION IMPACT - REGULAR MODE\nNOTE: For This Module"));
  // The rates typed there reach GEN1.DAT with module 9's save, which writes
  // no other shared field.
  const SharedFiles sh = s.Shared();
  EXPECT_EQ(sh.before_tax_yield_rate(), 10);
  EXPECT_EQ(sh.inflation_rate(), 5);
  EXPECT_EQ(sh.marginal_tax_bracket(), 25);
  EXPECT_EQ(sh.additional_life_insurance(), 0);
  EXPECT_TRUE(s.dir.Exists(kTaxInflationFile.name));
  EXPECT_FALSE(s.dir.Exists(kIncomeProtectionFile.name));
  EXPECT_TRUE(Contains(s.Screen(), "Reserve for a Waiting Period of 0 Months:"));
}

TEST(DeskdProgram, DemonstrationShowsTheSamplesAndWritesNothingButTheControlRecord) {
  DeskdSession s;
  s.Control(0, 7, 1);
  // Figures typed in module 7 do not survive the next showing of the
  // summary; Return goes on through 8, 9 and the recap.
  Outcome o = s.Run(Then(Then({"1"}, kCapitalEntry), {"", "", "", ""}));
  EXPECT_EQ(o, ChainOf("KOVEXM"));
  EXPECT_FALSE(Contains(s.Screen(), "NOTE: For This Module to Compute Correctly"));
  EXPECT_FALSE(Contains(s.Screen(), "Saving Data"));
  EXPECT_TRUE(Contains(s.Screen(), "KOVEX - CAPITAL NEEDS (LIFE INSURANCE) PLANNING - DEMONSTRATION MODE\n"));
  EXPECT_FALSE(Contains(s.Screen(), "$   596,005"));
  EXPECT_TRUE(Contains(s.Screen(), "ADDITIONAL LIFE INSURANCE NEEDED:................. $   924,471\n"));
  EXPECT_TRUE(Contains(s.Screen(), "Capital to Pay the Gap for 20 Years:.............. $   315,669\n"));
  EXPECT_TRUE(Contains(s.Screen(), " 5. EDUCATION       Lump Sum Now:.... $   114,111 Yearly Savings:.. $    27,398\n"));
  EXPECT_EQ(s.dir.Bytes("OPNS.CTR").size(), 27u);
  for (const char* name : {"GEN1.DAT", "GEN2.DAT", "GEN3.DAT", "KVX7.DAT", "KVX8.DAT", "KVX9.DAT"})
    EXPECT_FALSE(s.dir.Exists(name)) << name;
}

TEST(DeskdProgram, PrintingTheRecapAndLeavingIt) {
  struct Case {
    const char* what;
    float run_mode;
    std::vector<std::string> answers;
    size_t printed;
    const char* then;  // the last screen holds it
  };
  const Case cases[] = {
      // 2 prints the page (Return at the printer prompt); the recap again;
      // 1 continues as Return does: the subjects menu, whose Return leaves.
      {"print, then 1", 2, {"2", "", "1", ""}, 66, "Returning to PLANNING MAIN MENU"},
      {"printer not ready", 2, {"2", "1", "", ""}, 0, "PLANNING SUBJECTS MENU:"},
      {"3 in a total analysis", 1, {"3"}, 0, "Returning to PLANNING MAIN MENU"},
  };
  for (const Case& c : cases) {
    DeskdSession s;
    s.Control(4, 10, c.run_mode);
    s.Run(c.answers);
    EXPECT_EQ(s.dev.printed().size(), c.printed) << c.what;
    EXPECT_TRUE(Contains(s.Screen(), c.then)) << c.what;
    EXPECT_FALSE(Contains(s.Screen(), "Saving Data")) << c.what;
    EXPECT_EQ(s.Ctl().run_mode(), 7) << c.what;
  }
}

TEST(DeskdProgram, AFailedSaveIsShownAndTheAnalysisStaysOnTheModule) {
  MemoryDisk disk;
  DataStore store(disk.folder(), disk);
  ASSERT_TRUE(IsOk(WriteControl(store, ControlOf({.run_mode = 1, .selected_module = 7, .mode_flag = 4}))));
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, Planned())));
  const Record gen3 = *disk.Bytes("GEN3.DAT");
  // The shared files hold their bytes already and are not written; KVX7.DAT,
  // the file the save changes, cannot be renamed into place: the reason is
  // shown, Return, and module 7's summary comes back; then 3.
  disk.Fail("rename", EACCES, 0);
  TestDevice dev({"", "", "3"});
  Console con(dev);
  EXPECT_EQ(RunDeskd(con, store), ChainOf("KOVEXM"));
  EXPECT_TRUE(Contains(dev.screen(), "   *** Could not save KVX7.DAT: Permission denied\n"));
  size_t summaries = 0;
  for (const std::string& screen : dev.Screens())
    summaries += Contains(screen, "CAPITAL NEEDS (LIFE INSURANCE) PLANNING\n---");
  EXPECT_EQ(summaries, 2u);
  EXPECT_EQ(dev.screen().find("INCOME PROTECTION (DISABILITY) PLANNING"), std::string::npos);
  EXPECT_EQ(disk.Bytes("GEN3.DAT"), gen3);
  EXPECT_FALSE(disk.Bytes("KVX7.DAT"));
  EXPECT_EQ(ReadControl(store).selected_module(), 7);
}

TEST(DeskdProgram, StartsAtItsSubjectsMenuForAModuleItDoesNotHold) {
  DeskdSession s;
  s.Control(4, 0);
  // Module 5 from DESKD's subjects menu goes to DESKB.
  EXPECT_EQ(s.Run({"5"}), ChainOf("DESKB"));
  EXPECT_EQ(s.Ctl().selected_module(), 5);
  EXPECT_EQ(s.Ctl().run_mode(), 2);
  EXPECT_TRUE(Contains(s.Screen(), "PLANNING SUBJECTS MENU:\n"));
}

}  // namespace
}  // namespace kovex
