// The mix of stocks, bonds and cash the household's balance sheet holds,
// which the household's run earns unless a mix is given.
#pragma once

#include <optional>

#include "deska/balance_sheet_files.h"
#include "odds/paths.h"

namespace kovex::odds {

// Stocks, mutual funds and other investments as stocks, corporate and
// municipal bonds as bonds, the cash items as bills (the retirement
// accounts are taken in the same shares), in percent. None when the sheet
// holds none of them, or a figure below 0.
std::optional<Mix> BalanceSheetMix(const BalanceSheet& b);

// The mix taken for want of one from the balance sheet.
inline constexpr Mix kMixWithoutBalanceSheet{60, 40, 0};

}  // namespace kovex::odds
