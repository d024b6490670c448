// The data files of one plan held in memory: each file's name and its
// bytes, whole, as they were read at one moment (or made from the sample
// figures of demonstration mode). The plan's results are worked out from
// these bytes alone, so that nothing in a data folder is touched.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "common/fields.h"

namespace kovex {

struct PlanFiles {
  // A file not held here is missing from the folder.
  std::map<std::string, Record, std::less<>> files;

  bool Has(std::string_view name) const { return files.find(name) != files.end(); }
  // Record 1 as the programs read it: exactly the record length, zero-filled
  // where the file is shorter (or missing), the bytes past it left out.
  Record RecordOf(const RecordFile& file) const;
};

// The files a plan's results are worked out from: the module files of
// modules 2, 3, 5 to 9 and the three shared planning summary files.
std::span<const RecordFile> PlanFileNames();

// The sample household of demonstration mode: every module's sample
// figures, encoded as their modules' files.
PlanFiles DemonstrationPlanFiles();

}  // namespace kovex
