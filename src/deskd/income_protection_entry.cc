// Entry pages of module 8.
#include "deskd/income_protection_entry.h"

#include "common/module_registry.h"
#include "deskd/deskd_entry.h"

namespace kovex {

// Asks for J(1) to J(7) on two pages, supplying the shared entry loop with the page table and the
// place where each answer belongs.
void RunIncomeProtectionEntry(Console& con, const ControlRecord& ctl, DeskdState& s) {
  static const std::vector<EntryPage> pages = {
      {"INCOME WHILE DISABLED (PER MONTH, AFTER TAX)", nullptr,
       {Amount("J(1) Income Needed while Disabled"), Amount("J(2) Group Disability Benefit"),
        Amount("J(3) Individual Disability Policies"), Amount("J(4) Social Security Disability Benefit"),
        Amount("J(5) Other Income that Continues (Spouse, Investments)")},
       1},
      {"WAITING PERIOD AND LENGTH OF PROTECTION", nullptr,
       {Months("J(6) Waiting Period in Months", 3), Years("J(7) Years the Protection Must Last")},
       6},
  };
  // The reference lets an answer go straight into the state. J does not check its range, so the
  // codes must stay within 1 to 7.
  RunEntryPages(con, ctl, s, kIncomeProtectionModule, pages,
                [](DeskdState& st, int code) -> float& { return st.income.J(code); });
}

}  // namespace kovex
