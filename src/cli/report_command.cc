// kovex report.
#include "cli/report_command.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "cli/history_commands.h"
#include "cli/report_pdf.h"
#include "cli/report_sections.h"
#include "cli/returns_file.h"
#include "cli/simulate_chart.h"
#include "cli/whatif_command.h"
#include "common/clock.h"
#include "deska/balance_sheet_files.h"
#include "common/output_file.h"
#include "common/shared_files.h"
#include "common/text.h"
#include "history/history_db.h"
#include "history/key_figures.h"
#include "plan/plan_results.h"

#ifndef KOVEX_PDF_FONT
#error "KOVEX_PDF_FONT must name the monospace TrueType font figures are drawn in"
#endif
#ifndef KOVEX_REPORT_FONT
#error "KOVEX_REPORT_FONT must name the TrueType font the report's text is drawn in"
#endif
#ifndef KOVEX_REPORT_BOLD_FONT
#error "KOVEX_REPORT_BOLD_FONT must name the bold TrueType font of the report's headings"
#endif
#ifndef KOVEX_SHARE_SUBDIR
#error "KOVEX_SHARE_SUBDIR must be the package's data folder relative to the command's"
#endif

namespace kovex::cli {

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for bytes outside ASCII.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The whole name must match, in either case: "A4" and "a4" are found, "a4 " with a trailing blank
// is not. An empty or unknown name gives nullopt, which lets ChoosePaper go on to its next source.
std::optional<report::Paper> PaperNamed(const std::string& name) {
  const std::string n = Lower(name);
  if (n == "letter") return report::kLetter;
  if (n == "a4") return report::kA4;
  return std::nullopt;
}

// The first word of a papersize file that is no comment.
std::string FirstWord(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Without a '#' find returns npos, and erase would throw on a position past the end; the min
    // turns it into the line's size, so nothing is removed. "a4 # tray" becomes "a4 ".
    line.erase(std::min(line.size(), line.find('#')));
    std::istringstream words(line);
    std::string word;
    if (words >> word) return word;
  }
  return "";
}

// The territories whose paper is Letter.
bool LetterTerritory(const std::string& locale) {
  // In "en_US.UTF-8" the underscore is at 2, so the two characters from 3 give "US". Names without
  // a territory, such as "C" or "POSIX", count as not Letter. The comparison is case-sensitive.
  const size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return false;
  const std::string territory = locale.substr(underscore + 1, 2);
  for (const char* t : {"US", "CA", "MX", "PH", "CL", "CO", "VE", "PR", "CR", "GT", "NI", "PA", "SV", "DO"})
    if (territory == t) return true;
  return false;
}

// The date of the footers: the planner's clock's day.
std::string Day(const PlannerTime& t) { return DateTimeText(t).substr(0, 10); }

}  // namespace

// The sources are tried from the most specific to the most general, and the first that yields a
// known paper wins; its note says where the choice came from. The environment and the file reader
// are passed in, so the function itself touches neither.
PaperChoice ChoosePaper(const std::string& option, const Env& env,
                        const std::function<std::optional<std::string>(const std::string&)>& read) {
  if (auto p = PaperNamed(option)) return {*p, "Paper: " + p->name + ", as asked (--paper)"};
  if (auto size = env("PAPERSIZE"); size && !size->empty())
    if (auto p = PaperNamed(*size)) return {*p, "Paper: " + p->name + ", the system's default paper (PAPERSIZE)"};
  const auto conf = env("PAPERCONF");
  // PAPERCONF holds the path of a file to read, not a paper's name; set but empty, it counts as
  // unset.
  const std::string file = conf && !conf->empty() ? *conf : "/etc/papersize";
  if (auto text = read(file))
    if (auto p = PaperNamed(FirstWord(*text)))
      return {*p, "Paper: " + p->name + ", the system's default paper (" + file + ")"};
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const auto locale = env(variable);
    // The first variable that isn't empty decides, whatever it holds: with LC_ALL=C and
    // LANG=en_US.UTF-8 the paper is A4, as LANG is never reached.
    if (!locale || locale->empty()) continue;
    const report::Paper p = LetterTerritory(*locale) ? report::kLetter : report::kA4;
    return {p, "Paper: " + p.name + ", the locale's (" + variable + "=" + *locale + ")"};
  }
  return {report::kA4, "Paper: A4, as no default paper is set"};
}

// An unreadable plan folder, a failed PDF or a failed write ends the command with an error status.
// Missing returns or history only leave a note in the report, which is still made.
int RunReport(Context& ctx, const ReportOptions& o) {
  // A file that can't be opened gives nullopt, so the choice of paper moves on to the locale
  // instead of failing.
  auto read = [](const std::string& file) -> std::optional<std::string> {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const PaperChoice paper = ChoosePaper(o.paper, ctx.env, read);

  PlanFiles files;
  if (o.demo) {
    files = DemonstrationPlanFiles();
  } else if (Status r = ReadPlanFolder(ctx.data, files); !r.ok()) {
    ctx.err << "kovex report: " << r.error() << "\n";
    return r.exit_status();
  }

  report::ReportInputs in;
  // This must outlive the evaluation, because table points into it. The pointer stays null when
  // loading fails, and that null is what EvaluatePlan is then given.
  LoadedReturns returns;
  const odds::ReturnsTable* table = nullptr;
  if (Status problem = LoadReturns({}, ctx.self_dir, KOVEX_SHARE_SUBDIR, returns); !problem.ok()) {
    in.odds_note = "The odds were not worked out: " + problem.error() + ".";
  } else {
    table = &returns.table;
    in.odds_source = returns.source;
  }
  in.results = EvaluatePlan(files, {.compare_stored = false, .returns = table});
  // The first and last years are read only once there are odds, since front() and back() need a
  // table with rows.
  if (in.results.household_odds) {
    const OddsReport odds{*in.results.household_odds, in.results.odds_request,
                          files.Has(kBalanceFileA.name) ? MixSource::kBalanceSheet : MixSource::kNoBalanceSheet,
                          returns.table.years.front().year, returns.table.years.back().year, returns.source};
    in.fan_chart = OddsChartOf(odds);
  }
  SharedFiles shared;
  // The records come from the files already loaded, so a demonstration takes its rates from the
  // sample and not from the user's folder.
  shared.gen1 = files.RecordOf(kGen1File);
  shared.gen2 = files.RecordOf(kGen2File);
  shared.gen3 = files.RecordOf(kGen3File);
  in.rates = TakeSharedRates(shared);
  in.figures = WorkOutKeyFigures(files.files);
  if (o.demo) {
    in.history_note = "The sample household has no history: each data folder keeps its own.";
  } else {
    std::string error;
    // A null result has two meanings, told apart by the error text: empty means there is no
    // history yet, anything else is a failure to read it.
    std::unique_ptr<history::HistoryDb> db = history::HistoryDb::Open(ctx.data, false, &error);
    if (!db) {
      in.history_note = error.empty() ? "No snapshot of the data files has been taken yet."
                                      : "The history cannot be read: " + error + ".";
    } else if (auto all = db->List(&error)) {
      // The list is moved, so the chart must be drawn from in.history and no longer from all. An
      // empty list gets neither a chart nor a note.
      in.history = std::move(*all);
      if (!in.history->empty()) in.history_chart = HistoryChartOf(*in.history);
    } else {
      in.history_note = "The history cannot be read: " + error + ".";
    }
  }
  // The clock is read once and shared by the footers' date and the PDF, so the two can't fall on
  // different days around midnight.
  const PlannerTime now = PlannerNow();
  in.household = o.name;
  in.date = Day(now);
  in.paper_note = paper.note;
  in.sample = o.demo;

  std::string pdf;
  if (Status made = report::MakeReportPdf(report::BuildReport(in), paper.paper,
                                          {KOVEX_REPORT_FONT, KOVEX_REPORT_BOLD_FONT, KOVEX_PDF_FONT}, now, pdf);
      !made.ok()) {
    ctx.err << "kovex report: " << made.error() << "\n";
    return kExitIoError;
  }
  // A relative name is taken from the working directory, while an absolute one replaces it, as the
  // path operator / does.
  const fs::path output = o.output.empty() ? ctx.data / "REPORT.pdf" : ctx.cwd / o.output;
  Status written = o.output.empty()
                       ? WriteOutput({}, output.string(), pdf, OutputNaming::kDefault, ctx.out)
                       : WriteOutput(ctx.cwd, o.output, pdf, OutputNaming::kNamedByUser, ctx.out);
  if (!written.ok()) {
    ctx.err << "kovex report: " << written.error() << "\n";
    return written.exit_status();
  }
  // When the PDF itself goes to standard output this line is left out, since it would be mixed
  // into the document's bytes.
  if (!IsStandardOutput(o.output)) ctx.out << ShownText(output.string()) << ": " << paper.paper.name << "\n";
  return kExitOk;
}

}  // namespace kovex::cli
