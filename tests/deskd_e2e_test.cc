// DESKD runs as a program: the programs it chains to are recorders.
#include <gtest/gtest.h>

#include "common/data_store.h"
#include "common/shared_files.h"
#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

TEST(DeskdRuns, ARecapWithNoFilesSaysNotYetPlannedOnEveryLineAndWritesNothing) {
  e2e::Session s;
  s.UseReal("DESKD");
  s.PutControl(ControlOf({.run_mode = 2,
                          .selected_module = 10,
                          .value5 = 55,
                          .value6 = 66,
                          .mode_flag = 4,
                          .value9 = 99,
                          .printer_type = 1}));
  // Return at the recap: DESKD's subjects menu; Return there: the way back.
  e2e::Result r = s.Run("DESKD", {"", ""});
  EXPECT_EQ(r.status, 0) << r.errors;
  const std::vector<std::string> screens = r.Screens();
  ASSERT_FALSE(screens.empty());
  const std::string& recap = screens[0];
  EXPECT_NE(recap.find("RECAP OF INFORMATION\n--------------------\n"), std::string::npos);
  const char* names[] = {" 2. INCOME/EXPENSE ", " 3. BALANCE SHEET  ", " 4. ASSUMPTIONS    ", " 5. EDUCATION      ",
                         " 6. RETIREMENT     ", " 7. LIFE INSURANCE ", " 8. DISABILITY     ", " 9. TAX & INFLATION"};
  // The names are padded to one width, so a match checks the column of the message as well as its
  // text, and the newline shows that nothing follows it.
  for (const char* name : names)
    EXPECT_NE(recap.find(std::string(name) + " not yet planned\n"), std::string::npos) << name << "\n" << recap;
  // Eight matches the number of names above, so the message appears on no further line and on no
  // later screen.
  EXPECT_EQ(r.Count("not yet planned"), 8u);
  EXPECT_EQ(r.Count("Saving Data"), 0u);
  // Asserted because the checks below dereference it; with no program started there would be
  // nothing to read.
  ASSERT_TRUE(s.LastStart());
  EXPECT_EQ(s.LastStart()->program, "KOVEXM");
  EXPECT_EQ(
      s.LastStart()->ctl.value,
      ControlOf({.run_mode = 7, .value5 = 55, .value6 = 66, .mode_flag = 4, .value9 = 99, .printer_type = 1}).value);
  EXPECT_EQ(s.Files(), std::vector<std::string>{"OPNS.CTR"});
}

TEST(DeskdRuns, ModuleEightFromKovexmIsSavedAndTheWayBackCarriesTheControlValues) {
  e2e::Session s;
  // Both programs are the built ones, so the control record passes through two real hand-overs
  // each way; KOVEX stays a recorder and ends the chain.
  s.UseReal({"KOVEXM", "DESKD"});
  SharedFiles sh;
  sh.set_before_tax_yield_rate(10);
  sh.set_inflation_rate(5);
  sh.set_marginal_tax_bracket(25);
  sh.set_emergency_fund_amount(10000);
  sh.gen3[40] = 0x77;  // a reserved field of another program
  DataStore store(s.data());
  ASSERT_TRUE(IsOk(WriteSharedFiles(store, sh)));
  s.PutControl(ControlOf(
      {.run_mode = 2, .disk_setup = 5, .value5 = 55, .value6 = 66, .mode_flag = 4, .value9 = 99, .printer_type = 1}));
  // KOVEXM's menu: 8; DESKD: the worked example typed in, saved; Return at
  // DESKD's menu goes back through KOVEXM, which (one disk) hands straight
  // over to KOVEX, a recorder.
  e2e::Result r =
      s.Run("KOVEXM", {"8", "1", "6000", "2500", "", "1200", "800", "", "", "20", "", "", ""});
  EXPECT_EQ(r.status, 0) << r.errors;
  // Return at the months prompt gives 3, and the emergency fund comes from the shared files: 3 x
  // (6,000 - 800) - 10,000 = 5,600.
  EXPECT_NE(r.screen.find("RESERVE SHORTFALL:................................ $     5,600\n"), std::string::npos);
  // By hand: the gap of 1,500 a month is 18,000 a year. Yield after tax is 10 x (1 - 0.25) = 7.5%,
  // against 5% inflation. Twenty payments, each at the start of its year, give a factor of 16.1413
  // and so 290,543.
  EXPECT_NE(r.screen.find("Capital to Pay the Gap for 20 Years:.............. $   290,543\n"), std::string::npos);
  const Record kvx8 = s.Bytes("KVX8.DAT");
  ASSERT_EQ(kvx8.size(), 70u);
  EXPECT_EQ(GetReal(kvx8, 50), 3);  // J(6): Return gave 3 months
  // Bytes 4 to 9 are the filler behind the four-byte number in the first ten-byte field.
  for (size_t i = 4; i < 10; ++i) EXPECT_EQ(kvx8[i], ' ');
  const SharedFiles after = ReadSharedFiles(store);
  // 6,000 - 2,500 - 1,200 - 800 = 1,500, stored in the shared files for other modules to read.
  EXPECT_EQ(after.disability_income_gap(), 1500);
  // Saving must keep bytes that DESKD has no field for, so the shared record has to be read before
  // it is written back.
  EXPECT_EQ(after.gen3[40], 0x77);
  EXPECT_EQ(after.additional_life_insurance(), 0);
  ASSERT_TRUE(s.LastStart());
  EXPECT_EQ(s.LastStart()->program, "KOVEX");
  // Return code 3 was not in the record put in at the start; it is set along the way, while values
  // 5, 6 and 9 arrive as they were.
  EXPECT_EQ(s.LastStart()->ctl.value, ControlOf({.run_mode = 7,
                                                 .disk_setup = 5,
                                                 .value5 = 55,
                                                 .value6 = 66,
                                                 .mode_flag = 4,
                                                 .return_code = 3,
                                                 .value9 = 99,
                                                 .printer_type = 1})
                                          .value);
}

}  // namespace
}  // namespace kovex
