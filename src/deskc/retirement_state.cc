// Loading module 6's figures and handing them back to the shared records.
#include "deskc/retirement_state.h"

#include "common/data_store.h"

namespace kovex {

namespace {

// Every field of the shared files that module 6 reads, beside the figure it
// holds; the balance sheet's figures are read only, the others go back at
// save.
using Shared = SharedFigure<RetirementState>;
// Each row pairs a reader and a setter of the shared files with a function that returns the figure
// by reference, so the same row serves loading and saving. Rows marked kTakenOnly are loaded but
// not put back.
const Shared kSharedFigures[] = {
    {&SharedFiles::inflation_rate, &SharedFiles::set_inflation_rate,
     [](RetirementState& s) -> float& { return s.fig.inflation; }},
    {&SharedFiles::marginal_tax_bracket, &SharedFiles::set_marginal_tax_bracket,
     [](RetirementState& s) -> float& { return s.fig.tax_bracket; }},
    {&SharedFiles::retirement_bypass_answer, &SharedFiles::set_retirement_bypass_answer,
     [](RetirementState& s) -> float& { return s.retirement_bypass_answer; }},
    {&SharedFiles::before_tax_yield_rate, &SharedFiles::set_before_tax_yield_rate,
     [](RetirementState& s) -> float& { return s.fig.yield_rate; }},
    {&SharedFiles::total_cash_assets, &SharedFiles::set_total_cash_assets,
     [](RetirementState& s) -> float& { return s.fig.total_cash_assets; }},
    {&SharedFiles::vested_pension_interest, &SharedFiles::set_vested_pension_interest,
     [](RetirementState& s) -> float& { return s.fig.vested_pension_interest; }, Shared::kTakenOnly},
    {&SharedFiles::retirement_account_assets, &SharedFiles::set_retirement_account_assets,
     [](RetirementState& s) -> float& { return s.fig.retirement_account_assets; }, Shared::kTakenOnly},
    {&SharedFiles::total_investment_assets, &SharedFiles::set_total_investment_assets,
     [](RetirementState& s) -> float& { return s.fig.total_investment_assets; }, Shared::kTakenOnly},
    {&SharedFiles::sale_of_assets_at_retirement, &SharedFiles::set_sale_of_assets_at_retirement,
     [](RetirementState& s) -> float& { return s.fig.sale_of_assets; }},
    {&SharedFiles::sale_of_assets_answer, &SharedFiles::set_sale_of_assets_answer,
     [](RetirementState& s) -> float& { return s.sale_of_assets_answer; }},
};

}  // namespace

// The order matters for the sale of assets, which is in both sources. The shared value is taken
// first and the KVX6.DAT field then replaces it: with 150,000 shared and 100,000 in the record,
// the figure ends as 100,000.
void TakeRetirement(const SharedFiles& shared, const Record& retirement, RetirementState& s) {
  // The whole set is kept, because saving writes it back from this copy with only the figures of
  // module 6 changed.
  s.shared = shared;
  TakeSharedFigures(s.shared, kSharedFigures, s);
  DecodeRetirement(retirement, s.fig, s.file);
}

void LoadRetirement(DataStore& store, RetirementState& s) {
  const SharedFiles shared = ReadSharedFiles(store);
  // Both reads are finished before anything in s changes.
  TakeRetirement(shared, store.Read(kRetirementFile), s);
}

// Calls the three-argument function of the same name, not itself. It updates only the copy in
// s.shared; writing that to disk is left to the caller.
void PutSharedFigures(RetirementState& s) { PutSharedFigures(s.shared, kSharedFigures, s); }

}  // namespace kovex
