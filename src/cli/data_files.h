// Every data file of the family that the export and import know, each by
// the description that stands beside its codec.
#pragma once

#include <string_view>
#include <vector>

#include "common/file_description.h"

namespace kovex {

// In the order the export gives them: the control record, the module files
// by module, the shared planning summary files, the delete marker.
const std::vector<const FileDescription*>& DataFileDescriptions();

// The description of the file called `name`, or nullptr.
const FileDescription* FindDataFile(std::string_view name);

}  // namespace kovex
