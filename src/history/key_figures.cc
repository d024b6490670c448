// The key figures of a plan: the plan's results where they hold them, and
// the module totals they do not.
#include "history/key_figures.h"

#include "deska/balance_sheet_files.h"
#include "deska/balance_sheet_totals.h"
#include "deska/income_statement_files.h"
#include "plan/plan_results.h"

namespace kovex {

KeyFigures WorkOutKeyFigures(const FolderFiles& files) {
  const PlanFiles plan{files};
  const PlanResults results = EvaluatePlan(plan, {.compare_stored = false});
  KeyFigures k;
  // These four are copied as the evaluation gives them, so a result that is absent stays absent
  // and does not turn into 0.
  k.net_worth = results.Get("net_worth").value;
  k.retirement_lump_sum = results.Get("retirement_lump_sum").value;
  k.additional_life_insurance = results.Get("additional_insurance").value;
  k.education_lump_sum = results.Get("education_lump_sum").value;
  // The income file alone decides: without it both yearly figures stay absent, even if an expense
  // file is there.
  if (plan.Has(kIncomeFile.name)) {
    IncomeExpense items;
    DecodeIncomes(plan.RecordOf(kIncomeFile), items);
    DecodeExpenses(plan.RecordOf(kExpenseFile), items);
    IncomeTotals totals;
    ComputeIncomeTotals(items, totals);
    k.yearly_income = totals.total_yearly_income;
    k.yearly_expenses = totals.total_yearly_expenses;
  }
  // File A decides for the whole balance sheet; the records of B and C are decoded along with it.
  if (plan.Has(kBalanceFileA.name)) {
    BalanceSheet sheet;
    DecodeBalanceSheet({plan.RecordOf(kBalanceFileA), plan.RecordOf(kBalanceFileB), plan.RecordOf(kBalanceFileC)},
                       sheet);
    BalanceSheetTotals totals;
    ComputeBalanceSheetTotals(sheet, totals);
    // Read from the sheet, not from the totals: 1000, 2000 and 500 in d12a, d12b and d12c give
    // 3500.
    k.retirement_savings = sheet.ira_keogh_pension_assets;
  }
  return k;
}

}  // namespace kovex
