// Loading module 6's figures and handing them back to the shared records.
#include "deskc/retirement_state.h"

#include "common/data_store.h"

namespace kovex {

namespace {

// Every field of the shared files that module 6 reads, beside the figure it
// holds; the balance sheet's figures are read only, the others go back at
// save.
#define FIELD(name, figure, ...)                                                                        \
  SharedFigure<RetirementState> {                                                                      \
    &SharedFiles::name, &SharedFiles::set_##name, [](RetirementState& s) -> float& { return figure; }  \
    __VA_OPT__(, ) __VA_ARGS__                                                                         \
  }
using Shared = SharedFigure<RetirementState>;
const Shared kSharedFigures[] = {
    FIELD(inflation_rate, s.fig.inflation),
    FIELD(marginal_tax_bracket, s.fig.tax_bracket),
    FIELD(retirement_bypass_answer, s.retirement_bypass_answer),
    FIELD(before_tax_yield_rate, s.fig.yield_rate),
    FIELD(total_cash_assets, s.fig.total_cash_assets),
    FIELD(vested_pension_interest, s.fig.vested_pension_interest, Shared::kTakenOnly),
    FIELD(retirement_account_assets, s.fig.retirement_account_assets, Shared::kTakenOnly),
    FIELD(total_investment_assets, s.fig.total_investment_assets, Shared::kTakenOnly),
    FIELD(sale_of_assets_at_retirement, s.fig.sale_of_assets),
    FIELD(sale_of_assets_answer, s.sale_of_assets_answer),
};
#undef FIELD

}  // namespace

void TakeRetirement(const SharedFiles& shared, const Record& retirement, RetirementState& s) {
  s.shared = shared;
  TakeSharedFigures(s.shared, kSharedFigures, s);
  DecodeRetirement(retirement, s.fig, s.file);
}

void LoadRetirement(DataStore& store, RetirementState& s) {
  const SharedFiles shared = ReadSharedFiles(store);
  TakeRetirement(shared, store.Read(kRetirementFile), s);
}

void PutSharedFigures(RetirementState& s) { PutSharedFigures(s.shared, kSharedFigures, s); }

}  // namespace kovex
