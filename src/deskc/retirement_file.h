// The retirement data file KVX6.DAT: one record of 108 bytes, nineteen
// numeric fields (ten of 6 bytes, two of 10, seven of 4), each a 32-bit real
// least significant byte first with the rest of the field blank.
#pragma once

#include <optional>
#include <string>

#include "common/fields.h"
#include "common/file_description.h"
#include "common/module_files.h"
#include "deskc/retirement_calc.h"

namespace kovex {

class DataStore;

// The two fields of the record that no computation uses.
struct RetirementFileExtras {
  float reserved = 0;            // field 9, carried unchanged
  float current_age_answer = 0;  // field 13, the real last typed at H(1)
};

// The record field by field, in field order.
const FileDescription& RetirementFileDescription();

Record EncodeRetirement(const RetirementFigures& f, const RetirementFileExtras& x);
// Takes the nineteen fields into the figures; nothing else is touched.
void DecodeRetirement(const Record& rec, RetirementFigures& f, RetirementFileExtras& x);

// A missing file reads as every field 0.
void ReadRetirement(DataStore& store, RetirementFigures& f, RetirementFileExtras& x);

}  // namespace kovex
