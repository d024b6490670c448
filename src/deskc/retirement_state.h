// What module 6 holds in memory from its start until the program hands over
// control: the retirement figures, the two answers kept beside them, and the
// shared planning summary records, whose foreign fields are carried whole.
#pragma once

#include <optional>
#include <string>

#include "common/shared_files.h"
#include "deskc/retirement_calc.h"
#include "deskc/retirement_file.h"

namespace kovex {

class DataStore;

struct RetirementState {
  RetirementFigures fig;
  RetirementFileExtras file;
  SharedFiles shared;
  float retirement_bypass_answer = 0;  // GEN1.DAT field 4
  float sale_of_assets_answer = 0;     // GEN3.DAT field 19, the real last typed at H(11)
};

// Takes this module's figures from the three shared records, then from
// KVX6.DAT's record (whose sale of assets replaces GEN3.DAT's).
void TakeRetirement(const SharedFiles& shared, const Record& retirement, RetirementState& s);

// Reads GEN1.DAT, GEN2.DAT and GEN3.DAT, then KVX6.DAT, and takes the
// figures from them as TakeRetirement does.
void LoadRetirement(DataStore& store, RetirementState& s);

// Puts the figures this module writes into the shared records (the economic
// assumptions, the bypass answer, the total cash assets in both its fields,
// the sale of assets and its answer). The three results K, L and YA are put
// there as the summary is made ready.
void PutSharedFigures(RetirementState& s);

}  // namespace kovex
