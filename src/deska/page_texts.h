// Texts that DESKA's three modules share: the confirmation prompts at the
// foot of their entry pages and the option lines of their summary screens.
#pragma once

#include "common/module_loop.h"

namespace kovex {

// At the foot of every entry page (three trailing blanks) but the first page
// of the balance sheet (two).
inline constexpr const char* kConfirmation = "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN   ";
inline constexpr const char* kConfirmationBalanceFirstPage = "CORRECT=PRESS RETURN - REEDIT=TYPE 1 AND PRESS RETURN  ";

inline const OptionBlockTexts kIncomeExpenseOptions{78,
                                                    {"OPTIONS:          1. Enter ALL Information",
                                                     "--------          2. Print Detailed Illustration",
                                                     "                  3. Exit to MAIN MENU (Not Saving New Data)"}};
// The balance sheet and the economic assumptions.
inline const OptionBlockTexts kBalanceAndAssumptionsOptions{
    78,
    {"OPTIONS:                1. Enter ALL Information", "                        2. Print Detailed Illustration",
     "                        3. Exit to MAIN MENU (Not Saving New Data)"}};

}  // namespace kovex
