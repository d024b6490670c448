// Whole sessions: one file of answers piped into KOVEX, carried across every
// chain by the programs themselves.
#include <gtest/gtest.h>

#include "testing/e2e.h"

namespace kovex {
namespace {

using namespace ::kovex::testing;

TEST(Session, OneFileOfAnswersAcrossEveryChain) {
  e2e::Session s;
  s.UseReal({"KOVEX", "KOVEXM", "DESKB", "DESKD"});
  for (const char* n : {"KVXA2.DAT", "GEN1.DAT", "GEN2.DAT"}) s.Put(n, {1, 2, 3, 4});
  s.Put("letter.txt", {'h', 'i'});
  const std::string answers =
      "3\n2\n4\n\n"  // KOVEX: utilities, laser printer, two disks, back to the main menu
      "1\n"          // planning in regular mode: KOVEXM
      "5\n\n\n\n\n"  // module 5: DESKB, which asks for the missing rates first (Return
                     //   for 8%, 5% and 25%);
      "\n\n\n"      //   Return saves them with its own figures; Return at DESKB's
                     //   subjects menu goes back to KOVEXM, whose change-disk options
                     //   Return cancels
      "7\n"         // module 7: DESKD, with the rates DESKB saved;
      "\n"          //   Return at the summary saves, DESKD's subjects menu
      "11\n1\n\n1\n"  // delete all data on both disks: back to KOVEX
      "2\n"          // planning in demonstration mode: KOVEXM
      "\n1\n";       // main menu asked for, two disks: options, leave the system
  e2e::Result r = s.RunInput("KOVEX", answers);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  EXPECT_TRUE(s.Starts().empty()) << "no recorder was reached";

  // Each program took exactly its own answers: every prompt shows the answer
  // it read, in order.
  const char* const expected_in_order[] = {
      "Choose OPTION Desired (1 to 4):..... 3\n",
      "Choose OPTION Desired or Just Press Return for PLANNING MAIN MENU:..... 2\n",
      "Choose OPTION Desired or Just Press Return for PLANNING MAIN MENU:..... 4\n",
      "      PRINTER SET-UP FOR: LASER PRINTER\n      DISK SET-UP FOR:    TWO DISKS\n",
      "Choose OPTION Desired (1 to 4):..... 1\n",
      "KOVEX - PERSONAL FINANCIAL PLANNER - REGULAR MODE\n",
      "Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... 5\n",
      "KOVEX - EDUCATION EXPENSE PLANNING - REGULAR MODE\n",
      "ECONOMIC ASSUMPTIONS\n",
      "EDUCATION EXPENSE PLANNING\n",
      "   ---- Saving Data to Data Files - Wait for Menu Screen  ----\n",
      "PLANNING SUBJECTS MENU:\n",
      "Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... \n",
      "Returning to PLANNING MAIN MENU",
      "CHANGE PROGRAM DISK OPTIONS\n",
      "Choose OPTION Desired or Just Press Return to CANCEL:............... \n",
      "Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... 7\n",
      "CAPITAL NEEDS (LIFE INSURANCE) PLANNING\n",
      "Saving Data to Data Files",
      "Choose MODULE Desired or Just Press Return for PLANNING MAIN MENU:..... 11\n",
      "Preparation to Delete Files",
      "Prepare to Delete Data from DISK# 1\n",
      "Returning to PLANNING MAIN MENU",
      "Choose OPTION Desired (1 to 4):..... 2\n",
      "KOVEX - PERSONAL FINANCIAL PLANNER - DEMONSTRATION MODE\n",
      "CHANGE PROGRAM DISK OPTIONS\n",
      " (Use Disk #1 and Type KOVEX & Press Return to Restart Program at MAIN MENU)\n",
  };
  size_t at = 0;
  for (const char* text : expected_in_order) {
    size_t found = r.screen.find(text, at);
    ASSERT_NE(found, std::string::npos) << "not found after offset " << at << ": " << text;
    at = found + 1;
  }
  EXPECT_EQ(r.Count("?Redo from start"), 0u);
  EXPECT_EQ(r.Count("DELETE FILES INSTRUCTIONS\n"), 2u);
  EXPECT_TRUE(r.screen.ends_with("Restart Program at MAIN MENU)\n"));

  // The history keeps what the utility erased.
  EXPECT_EQ(s.Files(), (std::vector<std::string>{"OPNS.CTR", "history.db", "letter.txt"}));
  // Left by the exit: module 0, return code 0, run mode 2 (from the menu),
  // the settings of the utilities menu and demonstration mode.
  EXPECT_EQ(s.Control().value, ControlOf({.run_mode = 2, .printer_type = 1}).value);
}

TEST(Session, EndOfInputInAChainedProgramStopsTheSession) {
  e2e::Session s;
  s.UseReal({"KOVEX", "KOVEXM"});
  e2e::Result r = s.RunInput("KOVEX", "1\n");  // KOVEXM's menu finds no answer
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.errors.find("KOVEXM"), std::string::npos);
  EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1);
  EXPECT_EQ(s.Control().run_mode(), 2) << "KOVEX's hand-over is all that was written";
}

}  // namespace
}  // namespace kovex
