// What-if changes to a plan: each one sets a figure of one of the plan's
// files, or adds to it, in the files' bytes held in memory, so that the
// plan's results under the change come from the modules' own arithmetic
// exactly as the saved plan's do. Pure: nothing is read or written.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_description.h"
#include "plan/plan_files.h"

namespace kovex {

// One field of one file set to a value, or the value added to it.
struct FieldEdit {
  const FileDescription* file = nullptr;
  const FieldDescription* field = nullptr;
  bool add = false;
  float value = 0;
};

// A file's whole record made anew from the record as it stands (nullopt
// for a missing file): a change that sets a field by the rules of a
// command of its own.
struct RecordEdit {
  std::string file;
  std::function<Record(const std::optional<Record>&)> make;
};

struct PlanChange {
  std::string text;  // as typed, to name it in messages
  std::vector<FieldEdit> edits;
  std::vector<RecordEdit> records;
};

// A change read, or why it cannot be: the text names the change
// ("retire-at=120: the age must be from 55 to 100").
struct ChangeReading {
  std::optional<PlanChange> change;
  std::string error;
  // False when NAME is none of the named changes (it may still name a field
  // as CODE=VALUE).
  bool named = true;
};

// One named change of the what-if table: its name, what its value means,
// and what it does.
struct NamedChangeHelp {
  std::string_view name;
  std::string_view value;
  std::string_view what;
};
std::span<const NamedChangeHelp> NamedChanges();

// Reads "NAME=VALUE" for `files` (whose figures bound some ranges: a
// retirement age from the current age, income given up to the income
// needed). The value is a number as typed: 1 is 1.
ChangeReading ReadChange(std::string_view text, const PlanFiles& files);

// The files with every change made, in order. Under a named change a module
// file that is missing stays missing (its module is not planned); the shared
// files are taken as present, zeros where missing, so that a rate can be
// set in a plan that has none yet. A record edit makes its file whatever
// it stands.
PlanFiles ApplyChanges(const PlanFiles& files, std::span<const PlanChange> changes);

}  // namespace kovex
