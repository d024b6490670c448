// The what-if and compare outputs.
#include "cli/whatif_report.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>

#include "cli/projection.h"
#include "cli/projection_report.h"
#include "common/format.h"
#include "common/module_registry.h"
#include "common/real_math.h"
#include "common/text.h"

namespace kovex {

namespace {

constexpr size_t kLabelWidth = 25;   // two blanks, then the label
constexpr size_t kColumnWidth = 18;  // a blank at least, then the figure
// With three columns across, a line takes 25 + 3 * 18 = 79 characters, which keeps a block inside
// an 80-column screen as long as no text overruns its column.
constexpr size_t kColumnsAcross = 3;

// Takes off blanks only, not tabs or line ends. For "  4.50%" the first kept position is 2 and the
// last 6, so 6 + 1 - 2 = 5 characters stay.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') + 1 - b);
}

// Texts padded to columns of the screen (a name may hold any character).
std::string Right(const std::string& text, size_t width) {
  // Width is counted with TextColumns, not bytes, so padding fits what the screen shows. A text
  // already too wide is returned whole, never cut.
  const size_t columns = TextColumns(text);
  std::string out = columns >= width ? "" : std::string(width - columns, ' ');
  out += text;
  return out;
}

std::string Left(const std::string& text, size_t width) {
  const size_t columns = TextColumns(text);
  std::string out = text;
  if (columns < width) out.append(width - columns, ' ');
  return out;
}

// A name as it may reach the screen: printable, on one line.
std::string Shown(const std::string& name) {
  std::string s = Printable(name);
  for (char& c : s)
    if (c == '\n') c = ' ';
  return s;
}

// A heading cut to its column, with the blank before it.
std::string Heading(const std::string& text) {
  // Cuts until at most 17 columns are left, so Right adds at least one blank before the heading
  // and neighbours never touch.
  std::string shown = Shown(text);
  while (TextColumns(shown) >= kColumnWidth) shown = std::string(CutAtCharacter(shown, shown.size() - 1));
  return Right(shown, kColumnWidth);
}

std::string Figure(const ResultRow& row, float v, bool signed_difference) {
  std::string text;
  switch (row.unit) {
    case ResultUnit::kDollars:
      text = Dollars(v);
      break;
    case ResultUnit::kPercent:
    case ResultUnit::kShare:
      text = Trim(FormatPicture(v, "####.##%"));
      break;
    case ResultUnit::kAge:
      text = AgeText(v);
      break;
  }
  // A plus sign goes only on a difference that still shows as more than zero: a tiny v > 0 printed
  // as 0.00% has no character outside "$0.,%" and stays unsigned.
  if (signed_difference && v > 0 && text.find_first_not_of("$0.,%") != std::string::npos) text.insert(0, "+");
  return text;
}

std::string Cell(const ResultRow& row, const PlanFigure& f, bool difference = false) {
  return f.value ? Figure(row, *f.value, difference) : f.text;
}

// The rows the outputs give: the odds only when they were worked out.
std::vector<size_t> Listed(bool odds) {
  // Holds positions, not rows: the same i picks the row in ResultRows(), the figure in PlanResults
  // and the cell in a Column, so all of them must keep one order.
  std::vector<size_t> rows;
  for (size_t i = 0; i < ResultRows().size(); ++i)
    if (odds || ResultRows()[i].unit != ResultUnit::kShare) rows.push_back(i);
  return rows;
}

// One column of the table: its heading and its cells, a row each.
struct Column {
  std::string heading;
  std::vector<std::string> cells;
};

Column ResultsColumn(const std::string& heading, const PlanResults& r) {
  Column c{heading, {}};
  // All rows get a cell, the odds included, even if Block will not print them; leaving some out
  // would shift the positions Listed gives.
  for (size_t i = 0; i < ResultRows().size(); ++i) c.cells.push_back(Cell(ResultRows()[i], r.figures[i]));
  return c;
}

Column DifferenceColumn(const PlanResults& saved, const PlanResults& whatif) {
  Column c{"Difference", {}};
  for (size_t i = 0; i < ResultRows().size(); ++i)
    c.cells.push_back(Cell(ResultRows()[i], Difference(saved.figures[i], whatif.figures[i]), true));
  return c;
}

// The rows under their modules' subjects menu lines, for one block of
// columns.
void Block(std::string& out, const std::vector<Column>& columns, bool odds) {
  std::string head(kLabelWidth, ' ');
  for (const Column& c : columns) head += Heading(c.heading);
  out += head + "\n";
  out += std::string(kLabelWidth + kColumnWidth * columns.size() - 1, '-') + "\n";
  int module = 0;
  for (size_t i : Listed(odds)) {
    const ResultRow& row = ResultRows()[i];
    // A module's menu line is printed when the module number changes, so rows of one module must
    // stand together or the line would appear again.
    if (row.module != module) {
      module = row.module;
      const ModuleEntry* m = FindModule(static_cast<float>(module));
      out += std::string(m ? m->menu_line : "") + "\n";
    }
    std::string line = Left(std::string("  ").append(row.label), kLabelWidth);
    // The blank is added before padding, so a cell that fills or overruns the column still stands
    // apart from the one before.
    for (const Column& c : columns) line += Right(std::string(" ").append(c.cells[i]), kColumnWidth);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
}

// The stored results that differ from the module files' under a heading
// line, a line each: the result, the file, what it holds and what the files
// give.
void Notes(std::string& out, const std::string& heading, const PlanResults& r) {
  if (r.differences.empty()) return;
  out += "\n" + heading + "\n";
  out += Left("", kLabelWidth) + Left("File", 9) + Right("Stored", kColumnWidth) + Right("Worked out", kColumnWidth) + "\n";
  for (const StoredDifference& d : r.differences) {
    // A stored difference names its result by key, so the row is looked up for its label and unit;
    // a key that no row has prints nothing.
    for (const ResultRow& row : ResultRows()) {
      if (row.key != d.key) continue;
      out += Left(std::string("  ").append(row.label), kLabelWidth) + Left(std::string(d.file), 9) +
             Right(Figure(row, d.stored, false), kColumnWidth) + Right(Figure(row, d.worked_out, false), kColumnWidth) +
             "\n";
    }
  }
}

// A figure as a number that reads back as the same float.
double Shortest(float v) {
  // Widening 4.1f directly would give 4.099999904632568; going through its shortest text, "4.1",
  // gives the double 4.1, which JSON then prints as 4.1.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::strtod(std::string(buf, end).c_str(), nullptr);
}

// Gives the bare number, with no dollar or percent sign and no plus, so a program can read it
// back.
std::string CsvCell(const PlanFigure& f) {
  if (!f.value) return f.text;
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, *f.value).ptr);
}

// `difference` settles how a missing value is written: null for a difference, the figure's own
// text for a plain result.
nlohmann::ordered_json JsonResults(const std::vector<PlanFigure>& figures, bool difference, bool odds) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  for (size_t i : Listed(odds)) {
    const PlanFigure& f = figures[i];
    const std::string key(ResultRows()[i].key);
    if (f.value)
      o[key] = Shortest(*f.value);
    else if (difference)
      o[key] = nullptr;
    else
      o[key] = f.text;
  }
  return o;
}

std::vector<PlanFigure> Differences(const PlanResults& saved, const PlanResults& whatif) {
  std::vector<PlanFigure> d;
  for (size_t i = 0; i < saved.figures.size(); ++i) d.push_back(Difference(saved.figures[i], whatif.figures[i]));
  return d;
}

nlohmann::ordered_json JsonNotes(const PlanResults& r) {
  // Starting from array() makes a plan without differences give [] and not null.
  nlohmann::ordered_json notes = nlohmann::ordered_json::array();
  for (const StoredDifference& d : r.differences)
    notes.push_back({{"result", std::string(d.key)},
                     {"file", std::string(d.file)},
                     {"stored", Shortest(d.stored)},
                     {"worked_out", Shortest(d.worked_out)}});
  return notes;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += CsvField(fields[i]);
  }
  line += "\r\n";
  return line;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string s;
  for (const std::string& t : texts) {
    if (!s.empty()) s += ", ";
    s += t;
  }
  // The fallback serves a case without changes, which ReadCases makes when neither changes nor
  // cases are given.
  return s.empty() ? "no change" : s;
}

}  // namespace

std::string ResultText(const ResultRow& row, const PlanFigure& f) { return Cell(row, f); }

// What-if less saved: 10 saved and 12 under the change give 2. If either has no value there is
// nothing to subtract, and the result has no value.
PlanFigure Difference(const PlanFigure& saved, const PlanFigure& whatif) {
  if (!saved.value || !whatif.value) return PlanFigure::Not("");
  return PlanFigure::Of(StoreReal(D(*whatif.value) - D(*saved.value)));
}

std::string WhatIfTable(const WhatIfReport& r) {
  std::string out = "WHAT IF? THE PLAN AS SAVED AND UNDER CHANGES\n";
  out += "Plan: " + Shown(r.source) + "\n";
  for (const WhatIfCase& c : r.cases) out += Shown(c.name) + ": " + Shown(Joined(c.changes)) + "\n";
  // Each case gets a block of its own, always three columns wide. saved.odds settles the rows of
  // every block, which holds because RunWhatIf evaluates the saved plan and the cases with the
  // same returns table.
  for (const WhatIfCase& c : r.cases) {
    out += "\n";
    Block(out, {ResultsColumn("Saved", r.saved), ResultsColumn(c.name, c.results),
                DifferenceColumn(r.saved, c.results)},
          r.saved.odds);
  }
  Notes(out, "Results the shared files hold that the module files do not give:", r.saved);
  return out;
}

std::string CompareTable(const std::vector<ComparedFolder>& folders) {
  std::string out = "COMPARE: THE PLANS OF " + std::to_string(folders.size()) +
                    (folders.size() == 1 ? " DATA FOLDER\n" : " DATA FOLDERS\n");
  for (const ComparedFolder& f : folders) out += Shown(f.name) + ": " + Shown(f.path) + "\n";
  // Five folders give a block of three and a block of two; an empty list gives none.
  for (size_t first = 0; first < folders.size(); first += kColumnsAcross) {
    std::vector<Column> columns;
    for (size_t i = first; i < folders.size() && i < first + kColumnsAcross; ++i)
      columns.push_back(ResultsColumn(folders[i].name, folders[i].results));
    out += "\n";
    Block(out, columns, !folders.empty() && folders[0].results.odds);
  }
  for (const ComparedFolder& f : folders)
    Notes(out, Shown(f.name) + ": results the shared files hold that the module files do not give:", f.results);
  return out;
}

std::string WhatIfCsv(const WhatIfReport& r) {
  std::vector<std::string> head = {"key", "label", "saved"};
  // Two columns a case follow key, label and saved, so two cases make seven columns; the loop over
  // the cases below must push its cells in the same order.
  for (const WhatIfCase& c : r.cases) {
    head.push_back(c.name);
    head.push_back(c.name + " difference");
  }
  std::string out = CsvLine(head);
  for (size_t i : Listed(r.saved.odds)) {
    std::vector<std::string> line = {std::string(ResultRows()[i].key), std::string(ResultRows()[i].label),
                                     CsvCell(r.saved.figures[i])};
    for (const WhatIfCase& c : r.cases) {
      line.push_back(CsvCell(c.results.figures[i]));
      line.push_back(CsvCell(Difference(r.saved.figures[i], c.results.figures[i])));
    }
    out += CsvLine(line);
  }
  return out;
}

std::string CompareCsv(const std::vector<ComparedFolder>& folders) {
  std::vector<std::string> head = {"key", "label"};
  for (const ComparedFolder& f : folders) head.push_back(f.name);
  std::string out = CsvLine(head);
  // The first folder speaks for all, since RunCompare gives each the same returns table; the test
  // for an empty list keeps folders[0] from being read.
  for (size_t i : Listed(!folders.empty() && folders[0].results.odds)) {
    std::vector<std::string> line = {std::string(ResultRows()[i].key), std::string(ResultRows()[i].label)};
    for (const ComparedFolder& f : folders) line.push_back(CsvCell(f.results.figures[i]));
    out += CsvLine(line);
  }
  return out;
}

std::string WhatIfJson(const WhatIfReport& r) {
  nlohmann::ordered_json doc;
  const bool odds = r.saved.odds;
  doc["saved"] = JsonResults(r.saved.figures, false, odds);
  doc["cases"] = nlohmann::ordered_json::array();
  for (const WhatIfCase& c : r.cases)
    doc["cases"].push_back({{"name", c.name},
                            {"changes", c.changes},
                            {"whatif", JsonResults(c.results.figures, false, odds)},
                            {"difference", JsonResults(Differences(r.saved, c.results), true, odds)}});
  doc["notes"] = JsonNotes(r.saved);
  // error_handler_t::replace puts a replacement character for bytes that are not valid UTF-8; the
  // default would throw, and case names come as typed.
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string CompareJson(const std::vector<ComparedFolder>& folders) {
  nlohmann::ordered_json doc;
  doc["folders"] = nlohmann::ordered_json::array();
  for (const ComparedFolder& f : folders)
    doc["folders"].push_back({{"name", f.name},
                              {"path", f.path},
                              {"results", JsonResults(f.results.figures, false, f.results.odds)},
                              {"notes", JsonNotes(f.results)}});
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace kovex
