// The files a command writes for its user (an export, a PDF, a chart): each
// written whole, as the data files are (common/replace_file.h), so that a
// full disk, a file size limit or a kill never leaves a cut file where an
// older good one stood, and never through a link planted where it goes.
//
//   if (Status s = WriteOutput(ctx.cwd, o.output, text, OutputNaming::kNamedByUser, ctx.out); !s.ok()) {
//     ctx.err << "kovex export: " << s.error() << "\n";
//     return s.exit_status();
//   }
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "common/disk.h"
#include "common/exit_status.h"
#include "common/status.h"

namespace kovex {

// Whether the output's name is one the user gave or the command's own.
// Neither is ever written through a link (the rename replaces the link); a
// link the user names is looked through only to refuse a FIFO or a device
// it leads to.
enum class OutputNaming { kNamedByUser, kDefault };

// Whether the output `name` is standard output ("-" or "/dev/stdout"): a
// command that writes a second output there (a chart) leaves out the one
// it writes there otherwise (its table), so that standard output holds one
// document.
bool IsStandardOutput(const std::string& name);

// Writes `bytes` as the whole output `name` (taken from `cwd` when
// relative): "-" and "/dev/stdout" are written to `standard_output` and
// flushed, "/dev/null" takes nothing; any other name is made through a
// fresh temporary file beside it, synced and renamed into place. A file it
// replaces keeps its mode and, where the system allows, its owner; a new
// file is made 0600. A folder, a FIFO or a device there is refused, never
// opened. A failure's exit status is kExitCannotCreate when the output
// cannot be made (no such folder, no permission, a folder, a FIFO or a
// device in its place), kExitIoError when a write, sync or close of it
// failed; its error text is "cannot write NAME: reason".
Status WriteOutput(const std::filesystem::path& cwd, const std::string& name, std::string_view bytes,
                         OutputNaming naming, std::ostream& standard_output, Disk& disk = RealDisk::Instance());

// Flushes `out` and, when it has failed (now or before), says so:
// "cannot write standard output: reason".
Status FlushStandardOutput(std::ostream& out);

}  // namespace kovex
