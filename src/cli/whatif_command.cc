// The whatif and compare subcommands.
#include "cli/whatif_command.h"

#include <set>

#include "cli/field_assignment.h"
#include "cli/returns_file.h"
#include "cli/unfinished_import.h"
#include "cli/whatif_report.h"
#include "common/data_store.h"
#include "common/output_file.h"
#include "plan/plan_changes.h"
#include "plan/plan_files.h"
#include "plan/plan_results.h"

namespace kovex::cli {

namespace fs = std::filesystem;

#ifndef KOVEX_SHARE_SUBDIR
#error "KOVEX_SHARE_SUBDIR must be the package's data folder relative to the command's"
#endif

namespace {

// The shipped returns table, when the odds are asked for: nullptr in
// `table` when they are not; false, with the message written, when it
// cannot be read (`status` then says how).
bool ReturnsForOdds(Context& ctx, const char* command, bool odds, LoadedReturns& loaded,
                    const odds::ReturnsTable*& table, int& status) {
  table = nullptr;
  if (!odds) return true;
  if (Status problem = LoadReturns({}, ctx.self_dir, KOVEX_SHARE_SUBDIR, loaded); !problem.ok()) {
    ctx.err << "kovex " << command << ": " << problem.error() << "\n";
    status = problem.exit_status();
    return false;
  }
  table = &loaded.table;
  return true;
}

// The text of a change list "CHANGE,CHANGE" as its changes.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t comma; (comma = text.find(',', from)) != std::string::npos; from = comma + 1)
    parts.push_back(text.substr(from, comma - from));
  parts.push_back(text.substr(from));
  return parts;
}

struct CaseText {
  std::string name;
  std::vector<std::string> changes;
};

// The cases as typed; a failure's error text is the message for the first
// one that cannot be.
Status ReadCases(const WhatIfOptions& o, std::vector<CaseText>& cases) {
  if (!o.changes.empty() || o.cases.empty()) cases.push_back({"whatif", o.changes});
  for (const std::string& c : o.cases) {
    const size_t colon = c.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == c.size())
      return Status::Error(kExitUsage,
                           "--case " + c + ": a case is NAME:CHANGE[,CHANGE...], as in --case later:retire-at=67");
    cases.push_back({c.substr(0, colon), Split(c.substr(colon + 1))});
  }
  std::set<std::string> names;
  for (const CaseText& c : cases)
    if (!names.insert(c.name).second)
      return Status::Error(kExitUsage, "--case " + c.name + ": two cases are called " + c.name);
  return Status::Ok();
}

bool OneFormat(Context& ctx, const char* command, bool csv, bool json) {
  if (!(csv && json)) return true;
  ctx.err << "kovex " << command << ": --csv and --json cannot be given together\n";
  return false;
}

// One change as typed: a named change of the what-if table, else a field
// set as kovex set names it (CODE=VALUE), its file's record made as set
// would write it. The message names the change when it cannot be made.
ChangeReading ReadWhatIfChange(const std::string& text, const PlanFiles& files) {
  ChangeReading named = ReadChange(text, files);
  if (named.change || named.named) return named;
  AssignmentReading a = ReadAssignment(text);
  if (!a.assignment) {
    // A name that is no item code is taken as a named change mistyped.
    const std::string name = text.substr(0, text.find('='));
    if (name.find_first_of("(:#") == std::string::npos) return named;
    return {std::nullopt, a.error, false};
  }
  PlanChange change;
  change.text = text;
  change.records.push_back({std::string(a.assignment->file->file),
                            [assignment = *a.assignment](const std::optional<Record>& rec) {
                              return Assign(assignment, rec);
                            }});
  return {std::move(change), {}, false};
}

// The whole output to standard output, checked to have got there.
int Emit(Context& ctx, const char* command, const std::string& text) {
  if (Status s = WriteOutput(ctx.cwd, "-", text, OutputNaming::kNamedByUser, ctx.out); !s.ok()) {
    ctx.err << "kovex " << command << ": " << s.error() << "\n";
    return s.exit_status();
  }
  return kExitOk;
}

// The name a folder is shown by: its last part.
std::string FolderName(const std::string& typed) {
  fs::path p = fs::path(typed).lexically_normal();
  if (p.filename().empty()) p = p.parent_path();
  std::string name = p.filename().string();
  return name.empty() || name == "." ? typed : name;
}

}  // namespace

Status ReadPlanFolder(const fs::path& dir, PlanFiles& out) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec))
    return Status::Error(kExitNoInput, "cannot read the data folder " + dir.string() + ": it is no folder");
  DataStore store(dir);
  if (store.ImportUnfinished()) return Status::Error(kExitTempFail, CutShortMessage(dir));
  for (const RecordFile& file : PlanFileNames()) {
    ReadResult r = store.ReadWholeFile(file.name);
    if (r.status == ReadStatus::kOtherError) return Status::Error(kExitNoInput, r.error);
    if (r.status == ReadStatus::kOkay) out.files[file.name] = std::move(r.record);
  }
  return Status::Ok();
}

int RunWhatIf(Context& ctx, const WhatIfOptions& o) {
  if (!OneFormat(ctx, "whatif", o.csv, o.json)) return kExitUsage;
  std::vector<CaseText> texts;
  if (Status read = ReadCases(o, texts); !read.ok()) {
    ctx.err << "kovex whatif: " << read.error() << "\n";
    return read.exit_status();
  }
  PlanFiles files;
  if (o.demo) {
    files = DemonstrationPlanFiles();
  } else if (Status read = ReadPlanFolder(ctx.data, files); !read.ok()) {
    ctx.err << "kovex whatif: " << read.error() << "\n";
    return read.exit_status();
  }

  LoadedReturns returns;
  const odds::ReturnsTable* table = nullptr;
  int status = 0;
  if (!ReturnsForOdds(ctx, "whatif", o.odds, returns, table, status)) return status;

  WhatIfReport report;
  report.source = o.demo ? "the sample household of demonstration mode" : "data folder " + ctx.data.string();
  report.saved = EvaluatePlan(files, {.compare_stored = !o.demo, .returns = table});
  for (const CaseText& t : texts) {
    std::vector<PlanChange> changes;
    for (const std::string& text : t.changes) {
      ChangeReading r = ReadWhatIfChange(text, files);
      if (!r.change) {
        ctx.err << "kovex whatif: " << r.error << "\n";
        return kExitUsage;
      }
      changes.push_back(std::move(*r.change));
    }
    report.cases.push_back(
        {t.name, t.changes, EvaluatePlan(ApplyChanges(files, changes), {.compare_stored = false, .returns = table})});
  }
  return Emit(ctx, "whatif", o.json ? WhatIfJson(report) : o.csv ? WhatIfCsv(report) : WhatIfTable(report));
}

int RunCompare(Context& ctx, const CompareOptions& o) {
  if (!OneFormat(ctx, "compare", o.csv, o.json)) return kExitUsage;
  LoadedReturns returns;
  const odds::ReturnsTable* table = nullptr;
  int status = 0;
  if (!ReturnsForOdds(ctx, "compare", o.odds, returns, table, status)) return status;
  std::vector<ComparedFolder> folders;
  std::multiset<std::string> names;
  for (const std::string& typed : o.folders) names.insert(FolderName(typed));
  for (const std::string& typed : o.folders) {
    const fs::path dir = ctx.cwd / fs::path(typed);
    PlanFiles files;
    if (Status read = ReadPlanFolder(dir, files); !read.ok()) {
      ctx.err << "kovex compare: " << read.error() << "\n";
      return read.exit_status();
    }
    const std::string name = FolderName(typed);
    folders.push_back({names.count(name) > 1 ? typed : name, typed, EvaluatePlan(files, {.returns = table})});
  }
  return Emit(ctx, "compare", o.json ? CompareJson(folders) : o.csv ? CompareCsv(folders) : CompareTable(folders));
}

}  // namespace kovex::cli
