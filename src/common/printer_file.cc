// Where the printer file is.
#include "common/printer_file.h"

#include <cstdlib>

namespace kovex {

bool PrinterChosenByUser(const std::optional<std::string>& named) { return named && !named->empty(); }

std::filesystem::path PrinterFile(const std::filesystem::path& data, const std::optional<std::string>& named) {
  // An absolute name replaces the folder when joined to it, so /dev/lp0 stays /dev/lp0.
  return data / (PrinterChosenByUser(named) ? *named : std::string(kDefaultPrinterFile));
}

std::optional<std::string> PrinterVariable() {
  const char* value = std::getenv(kPrinterVariable);
  if (!value) return std::nullopt;
  return value;
}

// The empty folder leaves a relative name bare, to be found from the process's current folder.
std::string PrinterPathFromEnvironment() { return PrinterFile({}, PrinterVariable()).string(); }

bool PrinterChosenByUser() { return PrinterChosenByUser(PrinterVariable()); }

}  // namespace kovex
