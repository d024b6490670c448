// kovex history and kovex diff.
#include "cli/history_commands.h"

#include "common/output_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "cli/data_files.h"
#include "cli/export.h"
#include "cli/import.h"
#include "cli/unfinished_import.h"
#include "common/exit_status.h"
#include "common/data_store.h"
#include "common/session_lock.h"
#include "history/snapshot.h"

namespace kovex::cli {

namespace fs = std::filesystem;
using history::HistoryDb;
using history::Snapshot;

namespace {

// The key figures as the CSV and JSON name them, with the table's heading.
struct FigureColumn {
  // Written as is into the CSV header and used as the JSON key, so a change here changes both
  // formats for whoever reads them.
  const char* key;
  const char* heading[2];
  // A pointer to member, so each output picks its figure with `s.figures.*c.member` and none needs
  // a branch per figure.
  std::optional<float> KeyFigures::*member;
  bool in_table;
};
// The order here is the column order in the table, the CSV and the JSON. An entry whose `in_table`
// is false appears in the last two only, so its headings stay blank.
constexpr FigureColumn kFigureColumns[] = {
    {"net_worth", {"Net", "worth"}, &KeyFigures::net_worth, true},
    {"yearly_income", {"Yearly", "income"}, &KeyFigures::yearly_income, true},
    {"yearly_expenses", {"Yearly", "expenses"}, &KeyFigures::yearly_expenses, true},
    {"retirement_lump_sum", {"Retire.", "lump sum"}, &KeyFigures::retirement_lump_sum, true},
    {"additional_life_insurance", {"Add'l", "life ins"}, &KeyFigures::additional_life_insurance, true},
    {"education_lump_sum", {"Educ.", "lump sum"}, &KeyFigures::education_lump_sum, true},
    {"retirement_savings", {"", ""}, &KeyFigures::retirement_savings, false},
};

// Fills up with blanks on the left (`right`) or on the right, counting bytes. A text already
// `width` long or longer comes back whole, so a large figure pushes its row out of line but loses
// no digit.
std::string Padded(const std::string& s, size_t width, bool right) {
  if (s.size() >= width) return s;
  return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
}

// Whole dollars, "-" for a figure not worked out.
std::string Dollars(const std::optional<float>& v) {
  if (!v) return "-";
  // Halves round away from zero: 1234.5 gives 1235 and -1234.5 gives -1235.
  return std::to_string(std::llround(static_cast<double>(*v)));
}

// Quotes a cell only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: `a "b", c` becomes `"a ""b"", c"`.
std::string CsvCell(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// The history database for reading; nullptr with a message when there is
// none or it cannot be read (and *status set).
std::unique_ptr<HistoryDb> OpenForReading(Context& ctx, const char* command, int* status) {
  std::string error;
  std::unique_ptr<HistoryDb> db = HistoryDb::Open(ctx.data, false, &error);
  if (!db) {
    // An empty error text tells a history that does not exist yet from one that failed to open;
    // the two get different exit statuses.
    if (error.empty()) {
      ctx.err << "kovex " << command << ": no snapshot yet in " << ctx.data.string()
              << " (one is taken when the planner starts, and before every import, restore, set and edit)\n";
      *status = kExitNoInput;
    } else {
      ctx.err << "kovex " << command << ": " << error << "\n";
      *status = kExitIoError;
    }
  }
  return db;
}

// Takes the whole text or nothing: `12x`, ` 12`, `+12` and an empty text are refused, as are 0,
// negative numbers and a number too large for 64 bits.
std::optional<int64_t> SnapshotNumber(const std::string& text) {
  int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 1) return std::nullopt;
  return n;
}

}  // namespace

std::string HistoryTable(const std::vector<Snapshot>& all) {
  std::string out;
  // The heading takes two lines: row 0 has the upper word of each figure, row 1 the lower word
  // together with the headings of the other columns.
  for (int row = 0; row < 2; ++row) {
    std::string line = Padded(row == 1 ? "#" : "", 3, true) + " " + Padded(row == 1 ? "Taken" : "", 16, false);
    for (const FigureColumn& c : kFigureColumns)
      if (c.in_table) (line += ' ') += Padded(c.heading[row], 8, true);
    line += row == 1 ? " Modules" : "";
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  for (const Snapshot& s : all) {
    // Only the first 16 characters of the time fit the column; the CSV and the JSON give it in
    // full.
    std::string line = Padded(std::to_string(s.number), 3, true) + " " + Padded(s.taken.substr(0, 16), 16, false);
    for (const FigureColumn& c : kFigureColumns)
      if (c.in_table) (line += ' ') += Padded(Dollars(s.figures.*c.member), 8, true);
    (line += ' ') += s.modules.empty() ? std::string("-") : s.modules;
    out += line + "\n";
  }
  return out;
}

std::string HistoryCsv(const std::vector<Snapshot>& all) {
  std::string out = "number,taken,reason,modules";
  // Header and rows walk the same array, so a figure added there gets its heading and its cells in
  // the same place.
  for (const FigureColumn& c : kFigureColumns) out += std::string(",") + c.key;
  out += "\r\n";
  for (const Snapshot& s : all) {
    out += std::to_string(s.number) + "," + CsvCell(s.taken) + "," + CsvCell(s.reason) + "," + CsvCell(s.modules);
    for (const FigureColumn& c : kFigureColumns) {
      const std::optional<float>& v = s.figures.*c.member;
      out += ',';
      // A figure not worked out leaves its cell empty but keeps its comma, so a row has as many
      // cells as the header; a figure of 0 is written as a number.
      if (v) out += RealText(*v);
    }
    out += "\r\n";
  }
  return out;
}

std::string HistoryJson(const std::vector<Snapshot>& all) {
  // The ordered variant keeps the keys in the order they are added; the plain json type would sort
  // them by name.
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  for (const Snapshot& s : all) {
    nlohmann::ordered_json o = {{"number", s.number}, {"taken", s.taken}, {"reason", s.reason}, {"modules", s.modules}};
    for (const FigureColumn& c : kFigureColumns) {
      const std::optional<float>& v = s.figures.*c.member;
      // The real's shortest text, read back as the double JSON prints.
      o[c.key] = v ? nlohmann::ordered_json(std::stod(RealText(*v))) : nlohmann::ordered_json(nullptr);
    }
    doc.push_back(std::move(o));
  }
  return doc.dump(2) + "\n";
}

chart::Chart HistoryChartOf(const std::vector<Snapshot>& all) {
  constexpr double kHeight = 480, kLeft = 110, kRight = 770, kTop = 50, kBottom = 390;
  struct Series {
    const char* name;
    std::optional<float> KeyFigures::*member;
    const char* colour;
  };
  const Series series[] = {{"Net worth", &KeyFigures::net_worth, "#1f5fa8"},
                           {"Retirement savings", &KeyFigures::retirement_savings, "#c8581a"}};
  // Both bounds start at 0, so zero is part of the scale whatever the figures are, and `lo` is
  // never above it.
  double lo = 0, hi = 0;
  for (const Snapshot& s : all)
    for (const Series& se : series)
      if (const auto& v = s.figures.*se.member) {
        lo = std::min(lo, static_cast<double>(*v));
        hi = std::max(hi, static_cast<double>(*v));
      }
  // Keeps the divisor in `y` from being 0 when there are no snapshots, no figures or only zeros;
  // the scale then runs from 0 to 1.
  if (hi - lo < 1) hi = lo + 1;
  const size_t n = all.size();
  // Spaces the snapshots evenly by position in the list, not by date: of five, the second stands
  // at 110 + 660 * 1 / 4 = 275. A single one goes to the middle, 440, which also avoids dividing
  // by n - 1 = 0.
  auto x = [&](size_t i) { return n < 2 ? (kLeft + kRight) / 2 : kLeft + (kRight - kLeft) * static_cast<double>(i) / static_cast<double>(n - 1); };
  // Chart y grows downwards, so `lo` lands on kBottom and `hi` on kTop. On a scale from 0 to
  // 200000, 50000 lies at 390 - 340 * 0.25 = 305.
  auto y = [&](double v) { return kBottom - (kBottom - kTop) * (v - lo) / (hi - lo); };
  chart::Chart c;
  c.width = 800;
  c.height = kHeight;
  c.title = "The plan over time";
  // Styles the mark it has just added through `marks.back()`. Callers that change the size or the
  // turn afterwards rely on the same thing, so no other mark may be added in between.
  auto text = [&c](double tx, double ty, std::string t, chart::Anchor anchor = chart::Anchor::kStart) {
    c.Text(tx, ty, std::move(t), anchor);
    c.marks.back().font_size = 13;
  };
  text(400, 28, c.title, chart::Anchor::kMiddle);
  c.marks.back().font_size = 17;
  c.Line(kLeft, kTop, kLeft, kBottom, {"black", 0, ""});
  // The horizontal axis stands at zero, not at the bottom: with figures from -100000 to 300000 it
  // is drawn at 390 - 340 * 0.25 = 305.
  c.Line(kLeft, y(std::max(lo, 0.0)), kRight, y(std::max(lo, 0.0)), {"black", 0, ""});
  for (double v : {lo, hi}) text(kLeft - 6, y(v) + 4, "$" + std::to_string(std::llround(v)), chart::Anchor::kEnd);
  for (size_t i = 0; i < n; ++i) {
    // Up to eight snapshots are all dated; beyond that the first, the last and every (n / 6)th
    // between them. With 20 the step is 3, which dates 0, 3, 6 and so on to 18, then 19. The test
    // `n > 8` must come before the remainder, as n / 6 is 0 for fewer than six.
    if (i != 0 && i + 1 != n && n > 8 && i % (n / 6) != 0) continue;
    text(x(i), kBottom + 18, all[i].taken.substr(0, 10), chart::Anchor::kEnd);
    c.marks.back().turn = 40;
  }
  double legend_y = kHeight - 22;
  double legend_x = kLeft;
  for (const Series& se : series) {
    chart::Mark line = chart::Mark::Of(chart::Mark::Kind::kPolyline, {}, {se.colour, 2, ""});
    // A snapshot without the figure adds no point, and the line runs straight from its neighbour
    // before to the one after. The x positions still count it, so both series stay aligned with
    // the dates.
    for (size_t i = 0; i < n; ++i)
      if (const auto& v = all[i].figures.*se.member) line.points.emplace_back(x(i), y(*v));
    // A series without a single point gets no line, but its legend entry is still drawn.
    if (!line.points.empty()) c.marks.push_back(std::move(line));
    c.Line(legend_x, legend_y, legend_x + 24, legend_y, {se.colour, 2, ""});
    text(legend_x + 30, legend_y + 4, se.name);
    legend_x += 220;
  }
  return c;
}

std::string HistoryChart(const std::vector<Snapshot>& all) { return chart::Svg(HistoryChartOf(all)); }

namespace {

// A field's content as a diff line gives it.
std::string ContentText(const FieldDescription& f, const FieldContent& c) {
  switch (c.form) {
    case FieldContent::Form::kNumber:
      return f.kind == FieldKind::kWhole ? std::to_string(static_cast<int>(c.number))
                                         : RealText(static_cast<float>(c.number));
    case FieldContent::Form::kText:
      // JSON quoting makes blanks at the ends visible and escapes line breaks, so a text cannot
      // break the one line a difference takes.
      return nlohmann::json(c.text).dump();
    case FieldContent::Form::kBytes:
      return "hex " + ToHex(c.text);
  }
  return {};
}

// Numbers are compared as floats, the precision ContentText prints reals with, so a difference
// lost in that rounding does not give a line with the same value on both sides.
bool SameContent(const FieldContent& a, const FieldContent& b) {
  return a.form == b.form && a.text == b.text &&
         (a.form != FieldContent::Form::kNumber || static_cast<float>(a.number) == static_cast<float>(b.number));
}

// True for a field of a file that is not there that reads as nothing: a
// figure of 0, an empty text, bytes of blanks or zeros.
bool Empty(const FieldContent& c) {
  if (c.form == FieldContent::Form::kNumber) return c.number == 0;
  // The length 2 is needed: without it the string would end at the zero byte and hold only the
  // blank. Content of no bytes at all counts as empty too.
  return c.text.find_first_not_of(c.form == FieldContent::Form::kText ? " " : std::string(" \0", 2)) ==
         std::string::npos;
}

}  // namespace

// Gathers the names of both sides, compares the described files field by field in the order of
// their descriptions, and leaves the rest for a comparison by size at the end.
std::vector<std::string> DiffLines(const FolderFiles& from, const FolderFiles& to) {
  std::vector<std::string> lines;
  std::set<std::string> names;
  for (const auto& [n, _] : from) names.insert(n);
  for (const auto& [n, _] : to) names.insert(n);
  for (const FileDescription* d : DataFileDescriptions()) {
    const std::string file(d->file);
    // Erasing does two jobs: a result of 0 means neither side has the file, and what remains in
    // `names` after this loop is just the files without a description.
    if (!names.erase(file)) continue;
    auto a = from.find(file), b = to.find(file);
    const bool had = a != from.end(), has = b != to.end();
    if (had && has && a->second == b->second) continue;
    Record ra = had ? a->second : Record{}, rb = has ? b->second : Record{};
    // Brings both records to the described length, so each field can be read even from a short or
    // absent file; the bytes filled in are zeros, and those past the length are cut off.
    ra.resize(d->length, 0);
    rb.resize(d->length, 0);
    for (const FieldDescription& f : d->fields) {
      FieldContent ca = ReadField(f, ra), cb = ReadField(f, rb);
      // With the file on both sides, equal fields are passed over. With it on one side only, the
      // fields that are empty there are, so a file added or removed lists just the fields that
      // hold something.
      if (had && has ? SameContent(ca, cb) : Empty(had ? ca : cb)) continue;
      std::string line = file;
      if (!f.code.empty()) (line += ' ') += f.code;
      (line += ' ') += f.name;
      line += ": ";
      line += had ? ContentText(f, ca) : "(no file)";
      line += " -> ";
      line += has ? ContentText(f, cb) : "(no file)";
      lines.push_back(line);
    }
    // Bytes past the record (a longer file) are no field of it.
    if (had && has && a->second.size() != b->second.size())
      lines.push_back(file + ": " + std::to_string(a->second.size()) + " bytes -> " +
                      std::to_string(b->second.size()) + " bytes");
  }
  for (const std::string& file : names) {  // files no description knows
    auto a = from.find(file), b = to.find(file);
    // Compared by content, though only sizes are printed: a file changed without a change of
    // length gives a line such as `12 bytes -> 12 bytes`.
    if (a != from.end() && b != to.end() && a->second == b->second) continue;
    lines.push_back(file + ": " + (a != from.end() ? std::to_string(a->second.size()) + " bytes" : "(no file)") +
                    " -> " + (b != to.end() ? std::to_string(b->second.size()) + " bytes" : "(no file)"));
  }
  return lines;
}

int RunHistory(Context& ctx, const HistoryOptions& o) {
  std::optional<int64_t> keep;
  if (!o.keep.empty()) {
    int64_t n = -1;
    auto [end, ec] = std::from_chars(o.keep.data(), o.keep.data() + o.keep.size(), n);
    // Unlike a snapshot's number, 0 is accepted here.
    if (ec != std::errc() || end != o.keep.data() + o.keep.size() || n < 0) {
      ctx.err << "kovex history: --keep takes a whole number of snapshots, not " << o.keep << "\n";
      return kExitUsage;
    }
    keep = n;
  }
  if (o.csv && o.json) {
    ctx.err << "kovex history: --csv and --json cannot both be given\n";
    return kExitUsage;
  }
  // Only removing snapshots needs the lock; a plain listing works while a session is open. Being
  // declared at this level, it is held until the function returns.
  std::optional<SessionLock> lock;
  if (keep) {
    lock.emplace(SessionLock::Acquire(ctx.data.string(), SessionLock::PassOn::kNo));
    if (lock->status() == SessionLock::Status::kInUse) {
      ctx.err << "kovex history: " << InUseMessage(ctx.data.string()) << "; nothing was removed\n";
      return kExitTempFail;
    }
  }
  int status = 0;
  std::unique_ptr<HistoryDb> db = OpenForReading(ctx, "history", &status);
  if (!db) return status;
  std::string error;
  // Pruning comes before the listing, so the table, the CSV, the JSON and the chart show only what
  // is left.
  if (keep) {
    std::optional<int64_t> removed = db->Prune(*keep, &error);
    if (!removed) {
      ctx.err << "kovex history: " << (ctx.data / history::kHistoryFile).string() << ": " << error
              << "; nothing was removed\n";
      return kExitIoError;
    }
    // Goes to the error stream, as standard output may be carrying CSV, JSON or the chart.
    ctx.err << "kovex history: " << *removed << (*removed == 1 ? " snapshot" : " snapshots") << " removed\n";
  }
  std::optional<std::vector<Snapshot>> all = db->List(&error);
  if (!all) {
    ctx.err << "kovex history: " << (ctx.data / history::kHistoryFile).string() << ": " << error << "\n";
    return kExitIoError;
  }
  if (!o.svg.empty()) {
    Status chart = WriteOutput(ctx.cwd, o.svg, HistoryChart(*all), OutputNaming::kNamedByUser, ctx.out);
    if (!chart.ok()) {
      ctx.err << "kovex history: the chart: " << chart.error() << "\n";
      return chart.exit_status();
    }
    if (IsStandardOutput(o.svg)) return kExitOk;  // "-": the chart alone on standard output
  }
  ctx.out << (o.csv ? HistoryCsv(*all) : o.json ? HistoryJson(*all) : HistoryTable(*all));
  ctx.out.flush();
  // Tested after the flush, so that output which could not be written, as on a full disk, is
  // reported in the exit status.
  return ctx.out ? 0 : kExitIoError;
}

int RunDiff(Context& ctx, const DiffOptions& o) {
  std::optional<int64_t> from = SnapshotNumber(o.from), to;
  // `to` is parsed within the condition, and only when it was given; left empty, it later selects
  // the folder as it stands.
  if (!from || (!o.to.empty() && !(to = SnapshotNumber(o.to)))) {
    ctx.err << "kovex diff: a snapshot is named by its number in kovex history, not "
            << (!from ? o.from : o.to) << "\n";
    return kExitUsage;
  }
  int status = 0;
  std::unique_ptr<HistoryDb> db = OpenForReading(ctx, "diff", &status);
  if (!db) return status;
  // Fetches one snapshot's files. On failure it prints the reason and sets the outer `status`,
  // which the callers below return; an empty error text means that the number is not in the
  // history.
  auto files = [&](int64_t n) -> std::optional<FolderFiles> {
    std::string error;
    std::optional<FolderFiles> f = db->Files(n, &error);
    if (!f) {
      ctx.err << "kovex diff: " << (error.empty() ? "no snapshot " + std::to_string(n) + " in the history" : error)
              << "\n";
      status = error.empty() ? kExitNoInput : kExitIoError;
    }
    return f;
  };
  std::optional<FolderFiles> a = files(*from);
  if (!a) return status;
  std::optional<FolderFiles> b;
  if (to) {
    b = files(*to);
    if (!b) return status;
  } else {
    DataStore store(ctx.data);
    // diff only reads, so it stops at an import cut short and does not finish it, as the commands
    // that write do.
    if (int stopped = StopAtUnfinishedImport(ctx, store, "diff"); stopped != kExitOk) return stopped;
    std::vector<std::string> warnings;
    b = history::ReadDataFiles(ctx.data, &warnings);
    for (const std::string& w : warnings) ctx.err << "kovex diff: " << w << "\n";
    if (!b) return kExitIoError;
  }
  for (const std::string& line : DiffLines(*a, *b)) ctx.out << line << "\n";
  ctx.out.flush();
  return ctx.out ? 0 : kExitIoError;
}

// Problems are only printed: a snapshot that could not be taken does not stop the command that
// asked for it.
void SnapshotBeforeChange(Context& ctx, const char* command) {
  for (const std::string& w : history::TakeSnapshot(ctx.data, command, true).warnings)
    ctx.err << "kovex " << command << ": history: " << w << "\n";
}

int RunRestore(Context& ctx, const RestoreOptions& o) {
  std::optional<int64_t> number = SnapshotNumber(o.snapshot);
  if (!number) {
    ctx.err << "kovex restore: a snapshot is named by its number in kovex history, not " << o.snapshot << "\n";
    return kExitUsage;
  }
  int status = 0;
  // Taken before anything is read and kept to the end, so the files compared in `now` are the ones
  // that get replaced.
  std::optional<SessionLock> lock = LockForWriting(ctx, "restore", &status);
  if (!lock) return status;
  std::unique_ptr<HistoryDb> db = OpenForReading(ctx, "restore", &status);
  if (!db) return status;
  std::string error;
  std::optional<FolderFiles> wanted = db->Files(*number, &error);
  if (!wanted) {
    ctx.err << "kovex restore: "
            << (error.empty() ? "no snapshot " + std::to_string(*number) + " in the history" : error)
            << "; nothing was written\n";
    return error.empty() ? kExitNoInput : kExitIoError;
  }
  // The files wanted are already in memory. The database is closed here because ReplaceDataFiles
  // takes a snapshot, which works on the same history.
  db.reset();
  std::optional<FolderFiles> now = DataFilesNow(ctx, "restore");
  if (!now) return kExitIoError;
  return ReplaceDataFiles(ctx, "restore", *lock, *now, *wanted);
}

std::optional<SessionLock> LockForWriting(Context& ctx, const char* command, int* status) {
  SessionLock lock = SessionLock::Acquire(ctx.data.string(), SessionLock::PassOn::kNo);
  if (lock.status() == SessionLock::Status::kInUse) {
    ctx.err << "kovex " << command << ": " << InUseMessage(ctx.data.string()) << "; nothing was written\n";
    *status = kExitTempFail;
    return std::nullopt;
  }
  // A change cut short is finished before the files are read.
  DataStore store(ctx.data);
  if (int finished = FinishUnfinishedImport(ctx, store, command); finished != kExitOk) {
    *status = finished;
    return std::nullopt;
  }
  // Moved out, so the caller goes on holding the very lock under which the import was finished; it
  // must keep it until its own writing is done.
  return std::optional<SessionLock>(std::move(lock));
}

std::optional<FolderFiles> DataFilesNow(Context& ctx, const char* command) {
  std::vector<std::string> warnings;
  std::optional<FolderFiles> now = history::ReadDataFiles(ctx.data, &warnings);
  for (const std::string& w : warnings) ctx.err << "kovex " << command << ": " << w << "\n";
  // The warnings above give the reason; this line adds that the folder was left as it was.
  if (!now) ctx.err << "kovex " << command << ": nothing was written\n";
  return now;
}

int ReplaceDataFiles(Context& ctx, const char* command, SessionLock& lock, const FolderFiles& now,
                     const FolderFiles& after) {
  std::vector<FileChange> changes;
  for (const auto& [name, bytes] : after) {
    auto it = now.find(name);
    if (it == now.end() || it->second != bytes) changes.push_back({name, bytes});
  }
  // A change without bytes stands for removing the file: these are the files present now that
  // `after` does not have.
  for (const auto& [name, bytes] : now)
    if (!after.count(name)) changes.push_back({name, std::nullopt});
  // Returns before the snapshot, so a command that changes nothing adds none to the history.
  if (changes.empty()) {
    ctx.err << "kovex " << command << ": no figure changed; nothing was written\n";
    return kExitOk;
  }
  // The present state first, so that the change can itself be undone.
  SnapshotBeforeChange(ctx, command);
  DataStore store(ctx.data);
  // The store uses the folder descriptor that belongs to `lock`, so the lock has to outlive the
  // store.
  store.UseFolderDescriptor(lock.folder_descriptor());
  if (Status done = ReplaceAllOrNothing(store, changes); !done.ok()) {
    ctx.err << "kovex " << command << ": " << done.error() << "\n";
    return kExitIoError;
  }
  // Listed only once the files have been replaced. If this output fails, the status is
  // kExitIoError although the change stands.
  for (const std::string& line : DiffLines(now, after)) ctx.out << line << "\n";
  ctx.out.flush();
  return ctx.out ? kExitOk : kExitIoError;
}

int SnapshotBeforeSession(const fs::path& data, std::ostream& err) {
  SessionLock lock = SessionLock::Acquire(data.string(), SessionLock::PassOn::kNo);
  if (lock.status() == SessionLock::Status::kInUse) {
    err << "kovex: " << InUseMessage(data.string()) << "\n";
    return kExitTempFail;
  }
  // An import cut short is finished first, so that the snapshot holds the
  // files the session will work on, not half of an import.
  DataStore store(data);
  store.UseFolderDescriptor(lock.folder_descriptor());
  std::string note;
  // An import that cannot be finished ends the start here, before any snapshot is taken.
  if (Status done = store.FinishImport(&note); !done.ok()) {
    err << "kovex: " << done.error() << "\n";
    return kExitIoError;
  }
  if (!note.empty()) err << "kovex: " << note << "\n";
  // Warnings do not keep the session from starting: the result is 0 even when the snapshot failed.
  for (const std::string& w : history::TakeSnapshot(data, "session").warnings) err << "kovex: history: " << w << "\n";
  return 0;
}

}  // namespace kovex::cli
