// KVX7.DAT, the data file of module 7: capital needs I(1) to I(10), 100
// bytes (see deskd/deskd_files.h for the fields).
#pragma once

#include "common/fields.h"
#include "common/file_description.h"
#include "common/module_files.h"
#include "deskd/capital_needs_figures.h"

namespace kovex {

// What every field of the file holds; the codec below walks it.
const FileDescription& CapitalNeedsFileDescription();

// The codec; a field that holds no finite real (a damaged file) reads as a
// finite one.
Record EncodeCapitalNeeds(const CapitalNeedsItems& in);
CapitalNeedsItems DecodeCapitalNeeds(const Record& rec);

}  // namespace kovex
