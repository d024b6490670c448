// The education data file KVX5.DAT: one record of 258 bytes. Bytes 0-9 hold
// the education cost inflation G(0); student s (1 to 4) starts at byte
// 10 + 62(s-1) with the name G(1) (12 bytes of text, blank-padded), then
// G(2) to G(6) as five numeric fields of 10 bytes (a 32-bit real, least
// significant byte first, then blanks).
#pragma once

#include <optional>
#include <string>

#include "common/fields.h"
#include "common/file_description.h"
#include "common/module_files.h"
#include "deskb/education_calc.h"

namespace kovex {

class DataStore;

inline constexpr size_t kNameBytes = 12;

// The record field by field, for the export and import of a data folder.
const FileDescription& EducationFileDescription();

Record EncodeEducation(const EducationPlan& plan);
// A name is taken printable (see PrintableText) and a figure finite (an
// infinity held at the largest real, a NaN read as 0), whatever the bytes.
EducationPlan DecodeEducation(const Record& rec);

// A missing file reads as every field 0 and every name empty.
EducationPlan ReadEducation(DataStore& store);

}  // namespace kovex
