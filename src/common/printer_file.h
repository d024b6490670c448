// Where the printer file is: the file a printout's lines are appended to.
// KOVEX_PRINTER names it when set and not empty, taken from the data folder
// when it is a relative name; else it is PRINTER.TXT in the data folder. The
// programs, which run in the data folder, and `kovex pdf`, which reads what
// they printed, both find it here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kovex {

inline constexpr const char* kPrinterVariable = "KOVEX_PRINTER";
inline constexpr const char* kDefaultPrinterFile = "PRINTER.TXT";

// True when `named` (KOVEX_PRINTER's value; nullopt when it is not set)
// names the printer. A printer the user named is followed through a link;
// the default file is not (one could be planted in the data folder).
bool PrinterChosenByUser(const std::optional<std::string>& named);

// The printer file of the data folder `data`, for KOVEX_PRINTER's value
// `named`. With an empty `data` (a program in the data folder), the name
// alone: "PRINTER.TXT".
std::filesystem::path PrinterFile(const std::filesystem::path& data, const std::optional<std::string>& named);

// KOVEX_PRINTER's value in this process's environment.
std::optional<std::string> PrinterVariable();

// For the running program, in the data folder: KOVEX_PRINTER when set, else
// PRINTER.TXT.
std::string PrinterPathFromEnvironment();
// True when KOVEX_PRINTER names the printer.
bool PrinterChosenByUser();

}  // namespace kovex
