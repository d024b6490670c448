// The shared files' figures worked out from the module files.
#include "plan/derived_figures.h"

#include "common/control_record.h"
#include "common/missing_assumptions.h"
#include "common/shared_files.h"
#include "deska/balance_sheet_files.h"
#include "deska/deska_figures.h"
#include "deska/income_statement_files.h"
#include "deskb/education_calc.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskc/retirement_state.h"
#include "deskc/retirement_summary.h"
#include "deskd/capital_needs_files.h"
#include "deskd/deskd_state.h"
#include "deskd/income_protection_files.h"

namespace kovex {

namespace {

// DESKA's module dispatch: the module 2 and 3 figures into the shared
// records, the totals worked out as its modules work them out.
void Deska(const PlanFiles& files, SharedFiles& shared) {
  // One of the module 2 files is enough to take the income branch, and one of the three module 3
  // files is enough for the sheet branch, so the module is worked out even when only part of its
  // files are there.
  const bool income = files.Has(kIncomeFile.name) || files.Has(kExpenseFile.name);
  const bool sheet = files.Has(kBalanceFileA.name) || files.Has(kBalanceFileB.name) || files.Has(kBalanceFileC.name);
  // With no file of either module the shared records are left exactly as they came, so a plan that
  // never used these modules keeps its typed totals.
  if (!income && !sheet) return;
  DeskaFigures f;
  // The shared records go in first, because TakeSharedFigures is given nothing but f. When only
  // one module has files, the other's figures can then come only from what was already stored.
  f.shared = shared;
  TakeSharedFigures(f);
  if (income) {
    DecodeIncomes(files.RecordOf(kIncomeFile), f.income);
    DecodeExpenses(files.RecordOf(kExpenseFile), f.income);
    ComputeIncomeTotals(f.income, f.income_totals);
  }
  if (sheet) {
    DecodeBalanceSheet({files.RecordOf(kBalanceFileA), files.RecordOf(kBalanceFileB), files.RecordOf(kBalanceFileC)},
                       f.balance_sheet);
    f.vested_pension_interest = f.balance_sheet.d12b;
    f.retirement_account_assets = RetirementAccountAssets(f.balance_sheet);
    // The income branch has to come before this one, since one figure needs both modules: income
    // of 1200 on assets of 24000 gives a return of 1200 x 100 / 24000 = 5 percent.
    BalanceSheetTotalsStep(f);
  }
  PutSharedFigures(f);
  shared = f.shared;
}

void Education(const PlanFiles& files, SharedFiles& shared) {
  const RecordFile file{kEducationFile, kEducationLength};
  if (!files.Has(file.name)) return;
  // The after-tax rate is read from the shared records as they stand now, after Deska has had its
  // turn, and not from the plan's files.
  const EducationFunding funding =
      ComputeEducation(DecodeEducation(files.RecordOf(file)), TakeSharedRates(shared).after_tax_rate);
  shared.set_education_lump_sum_now(funding.total.lump_sum_now);
  shared.set_education_yearly_savings(funding.total.yearly_savings);
  shared.set_education_fund_today(funding.total.fund_today);
}

// DESKC's save: the results as the summary makes them ready.
void Retirement(const PlanFiles& files, SharedFiles& shared) {
  if (!files.Has(kRetirementFile.name)) return;
  RetirementState s;
  TakeRetirement(shared, files.RecordOf(kRetirementFile), s);
  // Returning here drops s with all that was taken into it, so the retirement figures already in
  // the shared records are not overwritten with zeros.
  if (s.fig.current_age == 0) return;  // never entered, or bypassed
  ComputeRetirement(s.fig);
  // The summary step asks for a control record. The plan files supply none to this function, so a
  // local one is filled for the call and then dropped.
  ControlRecord regular;
  regular.mode_flag() = 4;
  PrepareRetirementSummary(regular, s);
  PutSharedFigures(s);
  shared = s.shared;
}

// DESKD's saves of modules 7 and 8.
void Deskd(const PlanFiles& files, SharedFiles& shared) {
  DeskdState s;
  s.shared = shared;
  // Both modules below use this one set of rates, taken before either of them writes a result.
  s.rates = FromEconomicRates(TakeSharedRates(shared));
  if (files.Has(kCapitalNeedsFile.name)) {
    s.capital = DecodeCapitalNeeds(files.RecordOf(kCapitalNeedsFile));
    s.shared.set_additional_life_insurance(ComputeCapitalNeeds(s.capital, s.rates).additional_insurance);
  }
  if (files.Has(kIncomeProtectionFile.name)) {
    s.income = DecodeIncomeProtection(files.RecordOf(kIncomeProtectionFile));
    // Linked is handed the whole state, so it is called only after the shared records, the rates
    // and the module 8 items are in s.
    const float emergency_fund = Linked(s, false).emergency_fund;
    s.shared.set_disability_income_gap(ComputeIncomeProtection(s.income, emergency_fund, s.rates).monthly_gap);
  }
  shared = s.shared;
}

}  // namespace

PlanFiles WorkOutDerivedFigures(const PlanFiles& files, std::vector<DerivedChange>* changes) {
  SharedFiles before;
  before.gen1 = files.RecordOf(kGen1File);
  before.gen2 = files.RecordOf(kGen2File);
  before.gen3 = files.RecordOf(kGen3File);
  // Starting as a copy means that a field no module writes compares equal below and is left alone.
  SharedFiles after = before;
  // In the order a total analysis saves them: the totals of modules 2 and 3
  // first, which the others take.
  Deska(files, after);
  Education(files, after);
  Retirement(files, after);
  Deskd(files, after);

  PlanFiles out = files;
  const std::pair<const FileDescription*, std::pair<Record*, Record*>> records[] = {
      {&Gen1FileDescription(), {&before.gen1, &after.gen1}},
      {&Gen2FileDescription(), {&before.gen2, &after.gen2}},
      {&Gen3FileDescription(), {&before.gen3, &after.gen3}},
  };
  for (const auto& [d, pair] : records) {
    const Record& old_rec = *pair.first;
    // The new record starts from the stored bytes and takes over single fields, not the whole
    // worked-out record, so bytes outside the differing fields stay as stored.
    Record rec = old_rec;
    bool changed = false;
    for (const FieldDescription& f : d->fields) {
      if (f.kind != FieldKind::kReal && f.kind != FieldKind::kText) continue;
      const Record& next = *pair.second;
      bool differs = false;
      // The bytes are compared before the values, which also serves text fields, where there is no
      // number to compare.
      for (size_t i = f.offset; i < f.offset + f.width; ++i) differs = differs || old_rec[i] != next[i];
      if (!differs) continue;
      // A figure that comes out the same keeps its bytes.
      if (f.kind == FieldKind::kReal && GetReal(old_rec, f.offset) == GetReal(next, f.offset)) continue;
      std::copy(next.begin() + static_cast<std::ptrdiff_t>(f.offset),
                next.begin() + static_cast<std::ptrdiff_t>(f.offset + f.width),
                rec.begin() + static_cast<std::ptrdiff_t>(f.offset));
      changed = true;
      // A text field that differs is copied and marks the file as changed, but it is not listed,
      // because a DerivedChange holds only numbers. A caller can therefore get a changed file with
      // an empty list.
      if (changes && f.kind == FieldKind::kReal)
        changes->push_back({std::string(d->file), std::string(f.name), GetReal(old_rec, f.offset), GetReal(next, f.offset)});
    }
    // This is also what keeps a missing shared file missing when no module gives it a new figure.
    if (!changed) continue;
    rec = SharedRecordAsWritten(rec, *d);
    auto it = files.files.find(d->file);
    // A longer file keeps the bytes past its record.
    if (it != files.files.end() && it->second.size() > rec.size())
      rec.insert(rec.end(), it->second.begin() + static_cast<std::ptrdiff_t>(rec.size()), it->second.end());
    out.files[std::string(d->file)] = rec;
  }
  return out;
}

}  // namespace kovex
