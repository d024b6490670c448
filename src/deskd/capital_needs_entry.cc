// Entry pages of module 7.
#include "deskd/capital_needs_entry.h"

#include "common/module_registry.h"
#include "deskd/deskd_entry.h"

namespace kovex {

// Holds the module's two entry pages as a table and passes it to RunEntryPages, which stores each
// answer through the reference the lambda returns.
void RunCapitalNeedsEntry(Console& con, const ControlRecord& ctl, DeskdState& s) {
  // Position decides the code: the page's first number plus the index, so the fifth item of the
  // second page is 6 + 4, I(10). Keep the items in code order.
  static const std::vector<EntryPage> pages = {
      {"CAPITAL NEEDS AT DEATH", nullptr,
       {Amount("I(1) Final Expenses (Funeral, Estate, Medical)"),
        LinkedAmount("I(2) Debts to Pay Off", &LinkedFigures::total_liabilities, "Total Liabilities"),
        LinkedAmount("I(3) Emergency Fund", &LinkedFigures::emergency_fund, "Emergency Fund"),
        LinkedAmount("I(4) Education Fund (Today's Dollars)", &LinkedFigures::education_fund, "Education Fund"),
        Amount("I(5) Other Capital Needs")},
       1},
      {"INCOME FOR THE FAMILY AND RESOURCES",
       "NOTE: Survivor Benefits for a Parent Usually Stop when Youngest Child is 16",
       {Amount("I(6) Monthly Income the Family Needs (Today's $)"), Years("I(7) Years that Income is Needed"),
        Amount("I(8) Monthly Income Survivors Will Have (Today's $)"), Amount("I(9) Life Insurance in Force"),
        LinkedAmount("I(10) Assets Available", &LinkedFigures::cash_and_investments, "Cash & Investments")},
       6},
  };
  // The lambda captures nothing, which lets it convert to the plain function pointer EntryFigure.
  RunEntryPages(con, ctl, s, kCapitalNeedsModule, pages,
                [](DeskdState& st, int code) -> float& { return st.capital.I(code); });
}

}  // namespace kovex
