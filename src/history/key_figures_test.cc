/*
 * Builds the contents of a data folder as a FolderFiles map, using the modules' own encoders, and
 * compares what WorkOutKeyFigures returns with sums worked by hand or with the worked example.
 * Going through the encoders means the decoding is tested together with the arithmetic. The cases
 * also pin down when a figure must be absent rather than 0.
 */
#include "history/key_figures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/shared_files.h"
#include "deska/balance_sheet_files.h"
#include "deska/income_statement_files.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskc/deskc_fixture.h"

namespace kovex {
namespace {

// Stores the three shared records under their file names, replacing entries already there, and
// leaves the module files to the test.
void PutShared(FolderFiles& files, const SharedFiles& sh) {
  files[kGen1File.name] = sh.gen1;
  files[kGen2File.name] = sh.gen2;
  files[kGen3File.name] = sh.gen3;
}

TEST(KeyFigures, AModuleWithoutFilesHasNone) {
  FolderFiles files;
  PutShared(files, testing::WorkedExampleShared());
  KeyFigures k = WorkOutKeyFigures(files);
  // The operands are optionals, so this tests presence and not value: a figure of 0 would fail
  // here too.
  EXPECT_FALSE(k.net_worth || k.yearly_income || k.yearly_expenses || k.retirement_lump_sum ||
               k.retirement_savings || k.additional_life_insurance || k.education_lump_sum);
}

TEST(KeyFigures, IncomeExpensesAndNetWorthAsWorkedByHand) {
  IncomeExpense items;
  items.B(1) = 60000;
  items.B(2) = 25000;
  items.B(3) = 1200;
  items.C(1) = 9000;   // taxes
  items.C(2) = 12000;  // housing
  items.C(8) = 3000;   // transportation
  items.C(18) = 500;
  BalanceSheet sheet;
  sheet.d1 = 10000;
  sheet.d6 = 5000;
  sheet.d14 = 150000;
  sheet.d12a = 1000;  // IRA/Keogh
  sheet.d12b = 2000;  // vested pension
  sheet.d12c = 500;   // annuities
  sheet.e1 = 90000;
  sheet.e4 = 2500;
  FolderFiles files;
  files[kIncomeFile.name] = EncodeIncomes(items);
  files[kExpenseFile.name] = EncodeExpenses(items);
  BalanceSheetRecords r = EncodeBalanceSheet(sheet);
  files[kBalanceFileA.name] = r.a;
  files[kBalanceFileB.name] = r.b;
  files[kBalanceFileC.name] = r.c;
  KeyFigures k = WorkOutKeyFigures(files);
  // 60000 + 25000 + 1200 = 86200 in income; 9000 + 12000 + 3000 + 500 = 24500 in expenses.
  EXPECT_EQ(k.yearly_income, 86200.0f);
  EXPECT_EQ(k.yearly_expenses, 24500.0f);
  // 10000 + 5000 + 150000 + 3500 in assets, 92500 owed.
  EXPECT_EQ(k.net_worth, 76000.0f);
  // The same 3500 counts twice over: as part of the assets in the net worth above, and as a figure
  // of its own.
  EXPECT_EQ(k.retirement_savings, 3500.0f);
}

TEST(KeyFigures, RetirementLumpSumOfTheWorkedExample) {
  FolderFiles files;
  PutShared(files, testing::WorkedExampleShared());
  files[kRetirementFile.name] = EncodeRetirement(testing::WorkedExampleFigures(), {});
  KeyFigures k = WorkOutKeyFigures(files);
  // Stops the test here if the figure is absent, because reading an empty optional below would be
  // undefined.
  ASSERT_TRUE(k.retirement_lump_sum);
  // The planner's worked example needs $84,888 invested now.
  EXPECT_EQ(std::lround(*k.retirement_lump_sum), 84888);
  // No age entered yet: the module has no result.
  files[kRetirementFile.name] = EncodeRetirement(RetirementFigures{}, {});
  // The retirement file is still in the map, so a file being present is not enough for a figure;
  // its contents must allow a result.
  EXPECT_FALSE(WorkOutKeyFigures(files).retirement_lump_sum);
}

TEST(KeyFigures, AdditionalLifeInsuranceIsNeedsLessResources) {
  CapitalNeedsItems in;
  in.I(1) = 15000;   // final expenses
  in.I(2) = 100000;  // mortgage
  in.I(9) = 50000;   // insurance in force
  in.I(10) = 20000;  // assets
  FolderFiles files;
  PutShared(files, testing::WorkedExampleShared());
  files[kCapitalNeedsFile.name] = EncodeCapitalNeeds(in);
  // Needs of 15000 + 100000 less resources of 50000 + 20000 leave 45000.
  EXPECT_EQ(WorkOutKeyFigures(files).additional_life_insurance, 45000.0f);
}

}  // namespace
}  // namespace kovex
