// `kovex set` and `kovex edit`: named figures of the data files changed in
// place, and the whole export edited in the user's editor; the figures the
// shared files carry are then worked out again from the module files.
#pragma once

#include <string>
#include <vector>

#include "cli/cli.h"

namespace kovex::cli {

struct SetOptions {
  std::vector<std::string> assignments;  // CODE=VALUE each
};

// kovex set CODE=VALUE...: 64 for a CODE that names no field or several,
// or a VALUE that is no number; 65 for a value its field cannot hold; 75
// while another session holds the folder. Writes what changed, as diff
// does.
int RunSet(Context& ctx, const SetOptions& o);

// kovex edit: the export in $VISUAL, else $EDITOR, else vi; a document with
// problems is opened again with them at its top as // lines; closed
// unchanged after a problem: 65 and nothing written.
int RunEdit(Context& ctx);

}  // namespace kovex::cli
