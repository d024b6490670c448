// The delete marker's record.
#include "kovexm/delete_marker.h"

namespace kovex {

// Built once, at the first call, so callers may keep the reference; the single field spans all 10
// bytes of the record.
const FileDescription& DeleteMarkerDescription() {
  static const FileDescription d{kDeleteMarkerFile.name, kDeleteMarkerFile.length, {
      {0, kDeleteMarkerFile.length, FieldKind::kReal, "", "delete marker", "number"},
  }};
  return d;
}

Record DeleteMarker() {
  Record rec;
  PutReal(rec, 0, kDeleteMarkerFile.length, 0.0f);
  return rec;
}

}  // namespace kovex
