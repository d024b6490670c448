// `kovex report`: the whole household plan as a dated, designed PDF to
// bring to the bank, every figure worked out by the modules' own arithmetic
// (src/plan), on Letter or A4. Exit status kExitUsage for a wrong option,
// kExitNoInput when the data folder cannot be read, kExitCannotCreate when
// the PDF cannot be created, kExitIoError when writing it fails; a plan
// without figures gives a report that says which modules to plan.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "cli/report_document.h"

namespace kovex::cli {

struct ReportOptions {
  std::string output;  // empty: REPORT.pdf in the data folder
  std::string paper;   // "letter", "a4" or empty
  std::string name;    // the household's name on the cover
  bool demo = false;   // the sample household of demonstration mode
};

int RunReport(Context& ctx, const ReportOptions& o);

// The paper the report is made on and what the cover says of it: `option`
// when given, else the system's default paper as the paper library finds it
// (PAPERSIZE, else the file PAPERCONF names, else /etc/papersize: its first
// word that is no comment), else the locale's (LC_ALL, else LC_PAPER, else
// LANG: Letter for the territories that use it), else A4. A paper the
// report is not made on is passed over. `read` gives a file's text, or
// nullopt when it cannot be read.
struct PaperChoice {
  report::Paper paper;
  std::string note;  // "Paper: A4, the system's default paper (/etc/papersize)"
};
PaperChoice ChoosePaper(const std::string& option, const Env& env,
                        const std::function<std::optional<std::string>(const std::string&)>& read);

}  // namespace kovex::cli
