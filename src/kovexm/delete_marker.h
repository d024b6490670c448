// DEL.DAT, the delete marker: KOVEXM writes it just before it erases the
// data files, so that it outlives the erasure only when the erasure failed.
#pragma once

#include "common/fields.h"
#include "common/file_description.h"

namespace kovex {

inline constexpr RecordFile kDeleteMarkerFile{"DEL.DAT", 10};

// The marker's one field.
const FileDescription& DeleteMarkerDescription();

// The 10-byte marker written just before the erasure: a real 0 in the first
// four bytes, blanks after.
Record DeleteMarker();

}  // namespace kovex
