// Reading a file the user names (the document to import, the printer file
// and its index) whole.
#pragma once

#include <filesystem>
#include <string>

#include "common/status.h"

namespace kovex::cli {

// Reads the file into `text`; a regular file only, so that a FIFO never
// hangs the command. A failure's error text is the reason alone; `missing`,
// when given, says whether the file is simply not there.
Status ReadWholeFile(const std::filesystem::path& path, std::string& text, bool* missing = nullptr);

}  // namespace kovex::cli
