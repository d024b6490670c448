// The entry pages of DESKD's modules 7, 8 and 9, each module's driven from
// its own table by one routine: each item shows its code, label and current
// value and takes the answer by its rule (an amount, a count of months or
// years, a linked item that offers a figure of the shared files, an item
// whose Return offers a default while it is 0); the page's heading line says
// the rule of its amounts and the line under it that of its counts; every
// page ends in the confirmation prompt.
#pragma once

#include <vector>

#include "common/console.h"
#include "common/control_record.h"
#include "deskd/deskd_state.h"

namespace kovex {

struct EntryItem {
  const char* label;  // with its code: "I(1) Final Expenses ..."
  // Months or years, shown as a plain number and taken by the rule of ages
  // and counts (a typed 1 is 1, 0 clears) rather than the amount rule.
  bool count;
  // A linked item: the shared figure it offers on Return, and its name in
  // the prompt.
  float LinkedFigures::*link;
  const char* link_name;
  float default_value;  // Return gives it while the item is 0 (0: none)
  bool whole = false;   // a count of whole years, cut to its whole part where typed
};

EntryItem Amount(const char* label);
// Years are counted whole; months keep their fractions.
EntryItem Years(const char* label, float default_value = 0);
EntryItem Months(const char* label, float default_value = 0);
EntryItem LinkedAmount(const char* label, float LinkedFigures::*link, const char* name);

struct EntryPage {
  const char* heading;
  const char* help;  // under the heading, or nullptr
  std::vector<EntryItem> items;
  int first;  // the code number of the first item
};

// The figure of a module's item code `code` in DESKD's memory.
using EntryFigure = float& (*)(DeskdState& s, int code);

// Runs the pages of module `module` in order; a page answered with 1 at its
// confirmation prompt is shown again with the values as they now stand.
void RunEntryPages(Console& con, const ControlRecord& ctl, DeskdState& s, int module,
                   const std::vector<EntryPage>& pages, EntryFigure figure);

}  // namespace kovex
