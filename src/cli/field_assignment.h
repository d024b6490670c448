// Naming one figure of the data files and giving it a value, as
// `kovex set CODE=VALUE` takes it: CODE is the item code of a module file's
// field ("B(1)" is module 2's, not its copy in the shared files; the
// shared files' codes, such as the economic assumptions' "F(1)", where no
// module file has the code), "G(2)#2" the second field of that code in its
// file (a student's), or "FILE:NAME" any field of a data file as the export
// names it ("GEN2.DAT:emergency fund guideline").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_description.h"

namespace kovex {

struct FieldAssignment {
  const FileDescription* file = nullptr;
  // The field, and the copies of it that its file writes again.
  std::vector<const FieldDescription*> fields;
  FieldContent value;
  std::string text;  // as typed, to name it in messages
};

struct AssignmentReading {
  std::optional<FieldAssignment> assignment;
  // Why not: a CODE that names no field or several, or a VALUE that is no
  // number, is a usage error (64); a value the field cannot hold a data
  // error (65).
  bool usage_error = false;
  std::string error;  // names the assignment: "B(9)=1: no field has the code B(9)"
};

AssignmentReading ReadAssignment(std::string_view text);

// The record of the file as the assignment leaves it: `record` (a file's
// bytes, or nullopt when it is missing: a record of zeros and blanks as a
// first save would write it) with the value in the fields.
Record Assign(const FieldAssignment& a, const std::optional<Record>& record);

}  // namespace kovex
