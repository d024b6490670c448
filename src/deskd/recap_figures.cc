// The recap's figures: gathered from the shared files and the data folder.
#include "deskd/recap_figures.h"

#include "common/data_store.h"
#include "common/module_files.h"
#include "common/module_registry.h"
#include "common/real_math.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"

namespace kovex {

namespace {

// Fills a Recap either from the data folder and the shared records or from fixed sample figures.
// GatherRecap sets the planned marks first, because the insurance surplus depends on one of them,
// then takes the shared figures through Finite and derives the differences from those values. The
// state is only read.
float Finite(float v) { return StoreReal(D(v)); }

// The data file of each module that has one.
struct ModuleFile {
  int module;
  const char* name;
};
// Economic assumptions are absent here because that module is judged by its yield instead. The
// balance sheet is judged by its file A alone.
const ModuleFile kModuleFiles[] = {
    {kIncomeStatementModule, kIncomeFile.name},  {kBalanceSheetModule, kBalanceFileA.name},
    {kEducationModule, kEducationFile},          {kRetirementModule, kRetirementFile.name},
    {kCapitalNeedsModule, kCapitalNeedsFile.name},
    {kIncomeProtectionModule, kIncomeProtectionFile.name},
    {kTaxInflationModule, kTaxInflationFile.name},
};

}  // namespace

Recap GatherRecap(DataStore& store, const DeskdState& s) {
  Recap r;
  const SharedFiles& sh = s.shared;
  // A module is planned when its file stands in the data folder, readable;
  // one that stands there but cannot be read is named as such.
  for (const ModuleFile& f : kModuleFiles) {
    const ReadStatus status = store.ReadWholeFile(f.name).status;
    // Only the status is used, not the contents. A status other than kOkay or kOtherError leaves
    // both marks unset, which means not yet planned.
    r.planned[static_cast<size_t>(f.module)] = status == ReadStatus::kOkay;
    if (status == ReadStatus::kOtherError) r.unreadable[static_cast<size_t>(f.module)] = f.name;
  }
  r.planned[kEconomicAssumptionsModule] = s.rates.yield != 0;

  r.yearly_income = Finite(sh.total_yearly_income());
  r.yearly_expenses = Finite(sh.total_yearly_expenses());
  // Taken from the two values just stored, so the three figures shown agree: 113000 less 101000 is
  // 12000.
  r.left_over = StoreReal(D(r.yearly_income) - D(r.yearly_expenses));
  r.total_assets = Finite(sh.total_personal_assets());
  r.total_liabilities = Finite(sh.total_liabilities());
  r.net_worth = StoreReal(D(r.total_assets) - D(r.total_liabilities));
  r.rates = s.rates;
  r.emergency_fund = Finite(sh.emergency_fund_amount());
  r.education_lump_sum = Finite(sh.education_lump_sum_now());
  r.education_yearly_savings = Finite(sh.education_yearly_savings());
  r.retired = Is(sh.retirement_bypass_answer(), 1);
  r.total_to_have = Finite(sh.retirement_total_to_have());
  r.lump_sum_now = Finite(sh.lump_sum_to_invest_now());
  r.yearly_additions = Finite(sh.yearly_additions_required());
  r.additional_insurance = Finite(sh.additional_life_insurance());
  // A surplus is worked out only when no additional insurance is recorded and the file was read
  // without error above; otherwise it stays 0.
  if (r.additional_insurance == 0 && r.planned[kCapitalNeedsModule])
    r.insurance_surplus =
        ComputeCapitalNeeds(DecodeCapitalNeeds(store.Read(kCapitalNeedsFile)), s.rates).surplus;
  r.disability_gap = Finite(sh.disability_income_gap());
  r.real_rate = RealAfterTaxRate(s.rates);
  return r;
}

Recap SampleRecap() {
  Recap r;
  // The array is indexed by module number, so its slots below kFirstRecapped stay false.
  for (int m = kFirstRecapped; m <= kLastRecapped; ++m) r.planned[static_cast<size_t>(m)] = true;
  r.yearly_income = 113000;
  r.yearly_expenses = 101000;
  r.left_over = 12000;
  r.total_assets = 1440200;
  r.total_liabilities = 422000;
  r.net_worth = 1018200;
  r.rates = SampleRates();
  r.emergency_fund = 20000;
  r.education_lump_sum = 114111;
  r.education_yearly_savings = 27398;
  r.total_to_have = 66120;
  r.lump_sum_now = 42549;
  r.yearly_additions = 7758;
  r.additional_insurance = 924471;
  // Written out, not computed: the income protection samples give 6000 - 2500 - 0 - 1200 - 800 =
  // 1500. If those samples change, this figure has to be changed with them.
  r.disability_gap = 1500;
  r.real_rate = RealAfterTaxRate(r.rates);
  return r;
}

}  // namespace kovex
