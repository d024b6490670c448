// Field layout of KVX7.DAT.
#include "deskd/capital_needs_files.h"

#include <cmath>

#include "deskd/deskd_files.h"

namespace kovex {

// Describes the ten reals of KVX7.DAT in one table that both encoder and decoder use, so writing
// and reading agree on the layout.
const FileDescription& CapitalNeedsFileDescription() {
  static const FileDescription d{kCapitalNeedsFile.name, kCapitalNeedsFile.length, {
      DeskdField(1, "I(1)", "final expenses", "dollars"),
      DeskdField(2, "I(2)", "debts to pay off", "dollars"),
      DeskdField(3, "I(3)", "emergency fund", "dollars"),
      DeskdField(4, "I(4)", "education fund in today's dollars", "dollars"),
      DeskdField(5, "I(5)", "other capital needs", "dollars"),
      DeskdField(6, "I(6)", "monthly income the family needs", "dollars"),
      DeskdField(7, "I(7)", "years that income is needed", "years"),
      DeskdField(8, "I(8)", "monthly income the survivors will have", "dollars"),
      DeskdField(9, "I(9)", "life insurance in force", "dollars"),
      DeskdField(10, "I(10)", "assets available", "dollars"),
  }};
  return d;
}

// Field n of the table pairs with I(n), so the table and the item array must keep the same order.
Record EncodeCapitalNeeds(const CapitalNeedsItems& in) { return EncodeReals(CapitalNeedsFileDescription(), in.item); }
CapitalNeedsItems DecodeCapitalNeeds(const Record& rec) {
  CapitalNeedsItems out;
  DecodeFinite(CapitalNeedsFileDescription(), rec, out.item);
  // Years count whole, so 20.9 in the file becomes 20. DecodeFinite has run by now, so a finite
  // value is cut.
  out.I(7) = std::trunc(out.I(7));
  return out;
}

}  // namespace kovex
