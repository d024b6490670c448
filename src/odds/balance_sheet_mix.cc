// The balance sheet's mix.
#include "odds/balance_sheet_mix.h"

#include <cmath>

#include "common/real_math.h"

namespace kovex::odds {

// Adds the items up by kind and divides each sum by their total, so 30, 10 and 10 give 60, 20 and
// 20.
std::optional<Mix> BalanceSheetMix(const BalanceSheet& b) {
  const double stocks = D(b.d6) + D(b.d9) + D(b.d10);
  const double bonds = D(b.d7) + D(b.d8);
  const double cash = D(b.d1) + D(b.d2) + D(b.d3) + D(b.d4) + D(b.d5);
  const double total = stocks + bonds + cash;
  // Written as !(total > 0) so that a NaN total is refused along with zero, before the division; a
  // negative sum could otherwise hide in a positive total.
  if (!(total > 0) || !std::isfinite(total) || stocks < 0 || bonds < 0 || cash < 0) return std::nullopt;
  return Mix{StoreReal(100 * stocks / total), StoreReal(100 * bonds / total), StoreReal(100 * cash / total)};
}

}  // namespace kovex::odds
