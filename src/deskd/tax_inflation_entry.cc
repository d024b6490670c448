// Entry page of module 9.
#include "deskd/tax_inflation_entry.h"

#include "common/module_registry.h"
#include "deskd/deskd_entry.h"

namespace kovex {

void RunTaxInflationEntry(Console& con, const ControlRecord& ctl, DeskdState& s) {
  static const std::vector<EntryPage> pages = {
      {"AMOUNT INVESTED AND YEARS", nullptr,
       {LinkedAmount("N(1) Amount Invested", &LinkedFigures::cash_and_investments, "Cash & Investments"),
        Years("N(2) Years Invested", 10)},
       1},
  };
  // The accessor hands back a reference into the state, so an entry changes s.tax directly. Code 1
  // is the amount and every other code falls to the years; a third input would need its own
  // branch.
  RunEntryPages(con, ctl, s, kTaxInflationModule, pages,
                [](DeskdState& st, int code) -> float& { return code == 1 ? st.tax.amount : st.tax.years; });
}

}  // namespace kovex
