// Loading DESKD's figures, and the rates handed back.
#include "deskd/deskd_state.h"

#include "common/data_store.h"
#include "common/real_math.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"

namespace kovex {

namespace {

// A figure taken from a shared file is held finite, as every figure is.
float Finite(float v) { return StoreReal(D(v)); }

}  // namespace

void LoadDeskd(DataStore& store, DeskdState& s) {
  s.shared = ReadSharedFiles(store);
  // The shared records must be in s.shared by now, since the rates come out of them and not out of
  // a module file. rates_entered is left as it was.
  s.rates = FromEconomicRates(TakeSharedRates(s.shared));
  s.capital = DecodeCapitalNeeds(store.Read(kCapitalNeedsFile));
  s.income = DecodeIncomeProtection(store.Read(kIncomeProtectionFile));
  s.tax = DecodeTaxInflation(store.Read(kTaxInflationFile));
}

LinkedFigures Linked(const DeskdState& s, bool demonstration) {
  // The samples are returned before s is looked at. Here and below the braces fill LinkedFigures
  // by position, so a field added in its middle would shift the amounts.
  if (demonstration) return LinkedFigures{422000, 20000, 154111, 173200};
  const SharedFiles& sh = s.shared;
  return LinkedFigures{Finite(sh.total_liabilities()), Finite(sh.emergency_fund_amount()),
                       Finite(sh.education_fund_today()), Finite(sh.cash_and_investment_assets())};
}

EconomicRates AsEconomicRates(const Rates& r) { return {r.yield, r.inflation, r.tax_bracket, r.after_tax}; }

// after_tax_rate is carried over as it stands, not worked out again from the yield and the
// bracket.
Rates FromEconomicRates(const EconomicRates& r) { return {r.yield_rate, r.inflation, r.tax_bracket, r.after_tax_rate}; }

void PutRates(DeskdState& s) {
  if (s.rates_entered) PutSharedRates(s.shared, AsEconomicRates(s.rates));
}

}  // namespace kovex
