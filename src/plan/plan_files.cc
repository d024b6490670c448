// The plan's files in memory, and the sample household's.
#include "plan/plan_files.h"

#include <algorithm>
#include <array>

#include "cli/projection.h"
#include "deska/balance_sheet_files.h"
#include "deska/deska_figures.h"
#include "deska/income_statement_files.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"

namespace kovex {

// The record is made at its full zeroed length first and then overwritten from the front, so its
// size is the same whatever the map holds.
Record PlanFiles::RecordOf(const RecordFile& file) const {
  Record rec(file.length, 0);
  auto it = files.find(std::string_view(file.name));
  // The smaller of the two sizes bounds the copy on both sides: 10 bytes against a length of 128
  // fill the first 10 and leave 118 zeros, and 200 bytes stop at 128.
  if (it != files.end()) std::copy_n(it->second.begin(), std::min(it->second.size(), file.length), rec.begin());
  return rec;
}

std::span<const RecordFile> PlanFileNames() {
  // Static, because the returned span points into this array and has to stay valid after the call.
  static const std::array<RecordFile, 13> names = {
      kIncomeFile,      kExpenseFile,      kBalanceFileA,         kBalanceFileB,
      kBalanceFileC,    RecordFile{kEducationFile, kEducationLength}, kRetirementFile,
      kCapitalNeedsFile, kIncomeProtectionFile, kTaxInflationFile, kGen1File,
      kGen2File,        kGen3File,
  };
  return names;
}

PlanFiles DemonstrationPlanFiles() {
  // Modules 2 to 4 as DESKA holds them in demonstration mode, their shared
  // fields put in the shared records as it puts them.
  DeskaFigures f;
  LoadSampleIncomeFigures(0, f.income, f.income_totals);
  ComputeIncomeTotals(f.income, f.income_totals);
  LoadBalanceSheetSamples(0, f.balance_sheet, f.balance_sheet_date);
  BalanceSheetTotalsStep(f);
  f.vested_pension_interest = f.balance_sheet.d12b;
  f.retirement_account_assets = RetirementAccountAssets(f.balance_sheet);
  LoadSampleAssumptions(0, f);
  // Comes after the figures above are set, since the three shared records stored at the end are
  // taken from f.shared.
  PutSharedFigures(f);

  PlanFiles p;
  p.files[kIncomeFile.name] = EncodeIncomes(f.income);
  p.files[kExpenseFile.name] = EncodeExpenses(f.income);
  const BalanceSheetRecords sheet = EncodeBalanceSheet(f.balance_sheet);
  p.files[kBalanceFileA.name] = sheet.a;
  p.files[kBalanceFileB.name] = sheet.b;
  p.files[kBalanceFileC.name] = sheet.c;
  // kEducationFile is the bare name, not a RecordFile like the others, which is why PlanFileNames
  // pairs it with its length.
  p.files[kEducationFile] = EncodeEducation(SamplePlan());
  p.files[kRetirementFile.name] = EncodeRetirement(DemonstrationFigures(), {});
  p.files[kCapitalNeedsFile.name] = EncodeCapitalNeeds(SampleCapitalNeeds());
  p.files[kIncomeProtectionFile.name] = EncodeIncomeProtection(SampleIncomeProtection());
  p.files[kTaxInflationFile.name] = EncodeTaxInflation(SampleTaxInflation());
  p.files[kGen1File.name] = f.shared.gen1;
  p.files[kGen2File.name] = f.shared.gen2;
  p.files[kGen3File.name] = f.shared.gen3;
  return p;
}

}  // namespace kovex
