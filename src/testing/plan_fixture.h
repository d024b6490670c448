// A household for tests of the plan's results: every module's worked
// example in one data folder's files, held in memory.
#pragma once

#include <filesystem>
#include <fstream>

#include "common/shared_files.h"
#include "deska/balance_sheet_files.h"
#include "deska/income_statement_files.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"
#include "plan/plan_files.h"
#include "deskc/deskc_fixture.h"

namespace kovex::testing {

// A household made of the worked examples of each module (yield 10%,
// inflation 5%, tax bracket 25%, after-tax rate 7.5%).
inline PlanFiles WorkedExampleHousehold() {
  PlanFiles p;
  SharedFiles shared;
  shared.set_before_tax_yield_rate(10);
  shared.set_inflation_rate(5);
  shared.set_marginal_tax_bracket(25);
  shared.set_emergency_fund_amount(10000);
  // Stale balances: retirement planning takes them from the balance sheet's
  // own files.
  shared.set_retirement_account_assets(999);
  shared.set_vested_pension_interest(999);
  p.files[kGen1File.name] = shared.gen1;
  p.files[kGen2File.name] = shared.gen2;
  p.files[kGen3File.name] = shared.gen3;

  IncomeExpense income;
  income.B(1) = 50000;
  income.B(3) = 4000;
  income.C(1) = 30000;
  income.C(17) = 2500;
  p.files[kIncomeFile.name] = EncodeIncomes(income);
  p.files[kExpenseFile.name] = EncodeExpenses(income);

  BalanceSheet sheet;
  sheet.d1 = 5000;
  sheet.d12a = 15000;
  sheet.d12c = 5000;
  sheet.d12b = 30000;
  sheet.e1 = 10000;
  const BalanceSheetRecords rs = EncodeBalanceSheet(sheet);
  p.files[kBalanceFileA.name] = rs.a;
  p.files[kBalanceFileB.name] = rs.b;
  p.files[kBalanceFileC.name] = rs.c;

  EducationPlan plan;
  plan.cost_inflation = 6;
  plan.students[0] = {"ANNA", 8, 18, 4, 20000, 10000};
  plan.students[1] = {"TOM", 15, 18, 4, 20000, 30000};
  p.files[kEducationFile] = EncodeEducation(plan);

  p.files[kRetirementFile.name] = EncodeRetirement(testing::WorkedExampleFigures(), {});

  p.files[kCapitalNeedsFile.name] =
      EncodeCapitalNeeds({{15000, 150000, 25000, 58071, 0, 6000, 20, 2500, 250000, 80000}});
  p.files[kIncomeProtectionFile.name] = EncodeIncomeProtection({{6000, 2500, 0, 1200, 800, 3, 20}});
  p.files[kTaxInflationFile.name] = EncodeTaxInflation({100000, 10});
  return p;
}

// The files written into the folder `dir` as they are.
inline void PutPlanFiles(const std::filesystem::path& dir, const PlanFiles& p) {
  for (const auto& [name, bytes] : p.files)
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kovex::testing
