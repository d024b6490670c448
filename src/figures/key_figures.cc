// The key figures of a plan, each by its module's arithmetic.
#include "figures/key_figures.h"

#include "common/control_record.h"
#include "common/missing_assumptions.h"
#include "common/real_math.h"
#include "common/shared_files.h"
#include "deska/balance_sheet_files.h"
#include "deska/balance_sheet_totals.h"
#include "deska/income_statement_files.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_state.h"
#include "deskc/retirement_summary.h"
#include "deskd/deskd_figures.h"
#include "deskd/deskd_files.h"
#include "deskd/deskd_state.h"

namespace kovex {

namespace {

bool Has(const FolderFiles& files, std::string_view name) { return files.find(name) != files.end(); }

}  // namespace

// Each block asks for its module's files first, since the readers also run without them and a plan
// not yet made would then show as figures of zero. The image lives only as long as this call; the
// figures are copied out as plain numbers.
KeyFigures WorkOutKeyFigures(const FolderFiles& files) {
  ImageStore image(files);
  const DataStore& store = image.store();
  KeyFigures k;

  // Either file is enough: with only the income file there, both figures are still given.
  if (Has(files, kIncomeFile.name) || Has(files, kExpenseFile.name)) {
    IncomeExpense items;
    IncomeTotals totals;
    ReadIncomeFiles(store, items);
    ComputeIncomeTotals(items, totals);
    k.yearly_income = totals.total_yearly_income;
    k.yearly_expenses = totals.total_yearly_expenses;
  }

  if (Has(files, kBalanceFileA.name) || Has(files, kBalanceFileB.name) || Has(files, kBalanceFileC.name)) {
    BalanceSheet sheet;
    BalanceSheetTotals totals;
    ReadBalanceSheetFiles(store, sheet);
    ComputeBalanceSheetTotals(sheet, totals);
    k.net_worth = NetWorth(totals);
  }

  if (Has(files, kRetirementFile.name)) {
    RetirementState state;
    LoadRetirement(store, state);
    // A current age of 0 is figures never entered: the module asks for them.
    if (state.fig.current_age != 0) {
      ComputeRetirement(state.fig);
      ControlRecord regular;
      // The control record is made here and not read from the folder, so the summary is prepared
      // in mode 4 whatever mode the plan's own record holds.
      regular.mode_flag() = 4;
      PrepareRetirementSummary(regular, state);
      // Refers to the state itself and is read after both calls, so it shows what they worked out.
      const RetirementFigures& f = state.fig;
      k.retirement_lump_sum = f.lump_sum_now;
      k.retirement_savings = SumOf({f.current_cash, f.ira_balance, f.pension_balance});
    }
  }

  if (Has(files, kCapitalNeedsFile.name)) {
    DeskdState state;
    LoadDeskd(store, state);
    // The rates come from the same load as the module's own inputs.
    k.additional_life_insurance = ComputeCapitalNeeds(state.capital, state.rates).additional_insurance;
  }

  if (Has(files, kEducationFile)) {
    // The education file alone is not enough: its arithmetic needs the after-tax rate, which is
    // taken from the shared files.
    EconomicRates rates = TakeSharedRates(ReadSharedFiles(store));
    k.education_lump_sum = ComputeEducation(ReadEducation(store), rates.after_tax_rate).total.lump_sum_now;
  }
  return k;
}

}  // namespace kovex
