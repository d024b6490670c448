// Reading a file the user names (the document to import, the printer file
// and its index) whole.
#pragma once

#include <filesystem>
#include <string>

#include "common/status.h"

namespace kovex::cli {

// Reads the file into `text`; a regular file only, so that a FIFO never
// hangs the command. A failure's error text is the reason alone; `missing`,
// when given, says whether the file is simply not there. Of a file longer
// than `at_most` bytes, only the first `at_most` + 1 are read, so that the
// caller sees it is too long without holding it all.
Status ReadWholeFile(const std::filesystem::path& path, std::string& text, bool* missing = nullptr,
                     size_t at_most = std::string().max_size() - 1);

}  // namespace kovex::cli
