// Reading CODE=VALUE.
#include "cli/field_assignment.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "cli/data_files.h"
#include "common/control_record.h"
#include "common/exit_status.h"
#include "common/status.h"
#include "common/text.h"
#include "kovexm/delete_marker.h"

namespace kovex {

namespace {

// The files a figure can be set in: not the control record, which the
// programs rewrite at every hand-over, nor the delete marker.
bool Settable(const FileDescription& d) { return d.file != kControlFile.name && d.file != kDeleteMarkerFile.name; }

bool IsShared(const FileDescription& d) { return d.file.starts_with("GEN"); }

// A field its file writes again beside the one before it of the same code.
bool IsCopy(const FieldDescription& f) { return f.name.ends_with(", written again"); }

struct Match {
  const FileDescription* file;
  std::vector<const FieldDescription*> fields;
};

// The fields of `code` in `d`, each with its copies, in byte order.
std::vector<Match> FieldsOfCode(const FileDescription& d, std::string_view code) {
  std::vector<Match> found;
  for (const FieldDescription& f : d.fields) {
    if (f.code != code) continue;
    if (IsCopy(f) && !found.empty()) {
      found.back().fields.push_back(&f);
      continue;
    }
    found.push_back({&d, {&f}});
  }
  return found;
}

// The content of a field from the value as typed. A failure's exit status
// is kExitUsage for a value that is no number at all, kExitDataError for one
// the field cannot hold.
Status ValueOf(const FieldDescription& f, std::string_view text, FieldContent& c) {
  if (f.kind == FieldKind::kText) {
    if (Status fits = CheckText(f, text); !fits.ok()) return fits;
    c = {FieldContent::Form::kText, 0, std::string(text)};
    return Status::Ok();
  }
  if (f.kind == FieldKind::kReserved) return Status::Error(kExitDataError, "reserved bytes take no value");
  std::string t(text);
  char* end = nullptr;
  errno = 0;
  double v = t.empty() ? 0 : std::strtod(t.c_str(), &end);
  if (t.empty() || *end != '\0' || std::isnan(v) || t.find_first_of("xXpP") != std::string::npos)
    return Status::Error(kExitUsage, "not a number");
  if (Status fits = f.kind == FieldKind::kWhole ? CheckWhole(v) : CheckReal(v); !fits.ok()) return fits;
  c = {FieldContent::Form::kNumber, v, {}};
  return Status::Ok();
}

}  // namespace

AssignmentReading ReadAssignment(std::string_view text) {
  AssignmentReading r;
  const std::string whole(text);
  auto fail = [&](bool usage, const std::string& why) {
    r.usage_error = usage;
    r.error = whole + ": " + why;
    return r;
  };
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return fail(true, "not CODE=VALUE");
  std::string_view code = text.substr(0, eq), value = text.substr(eq + 1);

  std::optional<Match> chosen;
  if (size_t colon = code.find(':'); colon != std::string_view::npos) {
    const FileDescription* d = FindDataFile(code.substr(0, colon));
    if (!d || !Settable(*d)) return fail(true, "no data file " + std::string(code.substr(0, colon)) + " to set");
    const FieldDescription* f = d->Find(code.substr(colon + 1));
    if (!f) return fail(true, "no field \"" + std::string(code.substr(colon + 1)) + "\" in " + std::string(d->file));
    chosen = Match{d, {f}};
  } else {
    size_t nth = 0;
    if (size_t hash = code.find('#'); hash != std::string_view::npos) {
      std::string_view n = code.substr(hash + 1);
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), nth);
      if (ec != std::errc() || end != n.data() + n.size() || nth == 0) return fail(true, "#N takes a number from 1");
      code = code.substr(0, hash);
    }
    // A module file's field first; the shared files only where no module
    // file has the code.
    std::vector<Match> found;
    for (bool shared : {false, true}) {
      for (const FileDescription* d : DataFileDescriptions())
        if (Settable(*d) && IsShared(*d) == shared)
          for (Match& m : FieldsOfCode(*d, code)) found.push_back(std::move(m));
      if (!found.empty()) break;
    }
    if (found.empty()) return fail(true, "no field has the code " + std::string(code));
    if (nth == 0 && found.size() > 1)
      return fail(true, std::string(code) + " names " + std::to_string(found.size()) + " fields; say which with " +
                            std::string(code) + "#1 to #" + std::to_string(found.size()));
    if (nth > found.size())
      return fail(true, std::string(code) + " names " + std::to_string(found.size()) +
                            (found.size() == 1 ? " field" : " fields") + ", not " + std::to_string(nth));
    chosen = found[nth == 0 ? 0 : nth - 1];
  }
  FieldAssignment a;
  a.file = chosen->file;
  a.fields = chosen->fields;
  a.text = whole;
  if (Status read = ValueOf(*a.fields.front(), value, a.value); !read.ok())
    return fail(read.exit_status() == kExitUsage, read.error());
  r.assignment = std::move(a);
  return r;
}

Record Assign(const FieldAssignment& a, const std::optional<Record>& record) {
  Record rec;
  if (record) {
    rec = *record;
  } else {
    rec.assign(a.file->length, ' ');
    for (const FieldDescription& f : a.file->fields)
      if (f.kind == FieldKind::kReal || f.kind == FieldKind::kWhole)
        WriteField(f, {FieldContent::Form::kNumber, 0, {}}, rec);
  }
  if (rec.size() < a.file->length) rec.resize(a.file->length, ' ');
  for (const FieldDescription* f : a.fields) WriteField(*f, a.value, rec);
  return rec;
}

}  // namespace kovex
