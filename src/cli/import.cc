// Checking an import document and writing its files.
#include "cli/import.h"

#include <cstring>
#include <set>

#include <nlohmann/json.hpp>

#include "cli/data_files.h"
#include "common/data_store.h"
#include "common/text.h"

namespace kovex {

namespace {

using Json = nlohmann::ordered_json;

// The entries a field's object may have.
bool IsEntryKey(std::string_view k) {
  return k == "value" || k == "hex" || k == "bytes" || k == "code" || k == "unit";
}

// Thrown to stop the parser at a container nested deeper than a field's
// entry.
struct TooDeep {
  std::string place;
};

// Checks the document's shape while it is parsed, so that its size alone
// bounds the work and the memory: a key given twice, an unknown file, field
// or entry is named and left out of the parsed document (which so holds only
// what an import can take), and a container nested deeper than a field's
// entry stops the parse. The parser keeps only the last of a key given
// twice, so those are found here too.
class DocumentShape {
 public:
  // Names the first kMostProblemsNamed problems in `problems` and counts the
  // rest in `more`.
  DocumentShape(std::vector<std::string>* problems, size_t* more) : problems_(problems), more_(more) {}

  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    const size_t d = static_cast<size_t>(depth);
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start: {
        // The document, a file, a field: three levels at the most.
        if (d >= 3) throw TooDeep{Place(d)};
        // Containers left out of the document report no end, so the frames
        // are kept by depth.
        frames_.resize(d);
        const bool ignored = d > 0 && (frames_[d - 1].ignored || frames_[d - 1].key_left_out);
        frames_.push_back({{}, {}, ignored, false});
        break;
      }
      case Json::parse_event_t::key: {
        if (d == 0 || d > frames_.size()) break;
        frames_.resize(d);
        Frame& f = frames_[d - 1];
        f.key = parsed.get<std::string>();
        f.key_left_out = false;
        if (f.ignored) return false;
        if (!f.seen.insert(f.key).second) return LeaveOut(f, Place(d) + ": given twice");
        if (d == 1 && !FindDataFile(f.key)) return LeaveOut(f, f.key + ": unknown file");
        if (d == 2) {
          const FileDescription* file = FindDataFile(frames_[0].key);
          if (file && !file->Find(f.key) && f.key != kLengthEntry && f.key != kExtraEntry)
            return LeaveOut(f, Place(d) + ": unknown field");
        }
        if (d == 3 && !IsEntryKey(f.key))
          return LeaveOut(f, Place(d - 1) + ": unknown entry \"" + f.key + "\"");
        break;
      }
      default:
        break;
    }
    return true;
  }

 private:
  struct Frame {
    std::set<std::string, std::less<>> seen;
    std::string key;
    bool ignored = false;       // inside a part left out
    bool key_left_out = false;  // the value of `key` is left out
  };
  // The keys down to depth `d`, one blank between them.
  std::string Place(size_t d) const {
    std::string place;
    for (size_t i = 0; i < d && i < frames_.size(); ++i) {
      if (!place.empty()) place += ' ';
      place += frames_[i].key;
    }
    return place;
  }
  bool LeaveOut(Frame& f, std::string problem) {
    if (problems_->size() < kMostProblemsNamed) problems_->push_back(std::move(problem));
    else ++*more_;
    f.key_left_out = true;
    return false;
  }
  std::vector<Frame> frames_;
  std::vector<std::string>* problems_;
  size_t* more_;
};

// Fills the content from a field's value; a failure's error text is the
// problem with the value.
Status ValueContent(const FieldDescription& f, const Json& v, FieldContent& c) {
  switch (f.kind) {
    case FieldKind::kReal:
    case FieldKind::kWhole: {
      if (!v.is_number()) return Status::Error("not a number");
      double d = v.get<double>();
      if (Status fits = f.kind == FieldKind::kWhole ? CheckWhole(d) : CheckReal(d); !fits.ok()) return fits;
      c = {FieldContent::Form::kNumber, d, {}};
      return Status::Ok();
    }
    case FieldKind::kText: {
      if (!v.is_string()) return Status::Error("not a text");
      std::string text = v.get<std::string>();
      if (Status fits = CheckText(f, text); !fits.ok()) return fits;
      c = {FieldContent::Form::kText, 0, text};
      return Status::Ok();
    }
    case FieldKind::kReserved:
    case FieldKind::kUnused:
      break;
  }
  return Status::Error("reserved bytes take \"hex\", not \"value\"");
}

Status HexContent(const FieldDescription& f, const Json& v, FieldContent& c) {
  if (!v.is_string()) return Status::Error("bad hex: not a text");
  std::optional<std::string> bytes = FromHex(v.get<std::string>());
  if (!bytes) return Status::Error("bad hex");
  if (bytes->size() != f.width)
    return Status::Error("hex of " + std::to_string(bytes->size()) + " bytes, the field has " + std::to_string(f.width));
  c = {FieldContent::Form::kBytes, 0, *bytes};
  return Status::Ok();
}

// Fills in the length of a file shorter than its record, or the bytes past
// the record of a longer one, from its entry (`key` says which).
Status LengthContent(std::string_view key, const Json& entry, DataFile& file) {
  const size_t length = file.description->length;
  if (!entry.is_object()) return Status::Error("not an object");
  const bool is_length = key == kLengthEntry;
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (it.key() != "unit" && it.key() != (is_length ? "value" : "hex") && (is_length || it.key() != "bytes"))
      return Status::Error("unknown entry \"" + it.key() + "\"");
  if (entry.contains("unit") && entry["unit"] != (is_length ? "bytes" : "hex"))
    return Status::Error(std::string("unit is ") + (is_length ? "bytes" : "hex") + ", not " + entry["unit"].dump());
  if (file.length || !file.extra.empty()) return Status::Error("a file's length is given once");
  if (is_length) {
    const Json& v = entry.contains("value") ? entry["value"] : Json();
    if (!v.is_number_unsigned() || v.get<size_t>() >= length)
      return Status::Error("not a whole number of bytes below the record's " + std::to_string(length));
    file.length = v.get<size_t>();
    return Status::Ok();
  }
  std::optional<std::string> bytes;
  if (entry.contains("hex") && entry["hex"].is_string()) bytes = FromHex(entry["hex"].get<std::string>());
  if (!bytes || bytes->empty()) return Status::Error("bad hex");
  file.extra.assign(bytes->begin(), bytes->end());
  if (entry.contains("bytes") && entry["bytes"] != ExtraRange(file)) {
    const std::string want = ExtraRange(file);
    file.extra.clear();
    return Status::Error("bytes is " + want + ", not " + entry["bytes"].dump());
  }
  return Status::Ok();
}

// The problems of one field's entry (prefixed with its place by the caller).
std::vector<std::string> FieldProblems(const FieldDescription& f, const Json& entry, FieldContent& c) {
  if (!entry.is_object()) return {"not an object"};
  std::vector<std::string> problems;
  auto expect = [&](const char* key, const std::string& want) {
    if (!entry.contains(key)) return;
    const Json& got = entry[key];
    if (!got.is_string() || got.get<std::string>() != want)
      problems.push_back(want.empty() ? "this field has no " + std::string(key) + ", not " + got.dump()
                                      : std::string(key) + " is " + want + ", not " + got.dump());
  };
  expect("bytes", ByteRange(f));
  expect("code", std::string(f.code));
  expect("unit", std::string(f.unit));
  bool has_value = entry.contains("value"), has_hex = entry.contains("hex");
  Status content = has_value && has_hex ? Status::Error("both \"value\" and \"hex\"")
                   : has_value           ? ValueContent(f, entry["value"], c)
                   : has_hex             ? HexContent(f, entry["hex"], c)
                                         : Status::Error("no \"value\"");
  if (!content.ok()) problems.push_back(content.error());
  return problems;
}

}  // namespace

std::vector<std::string> ParseImport(std::string_view json_text, std::vector<DataFile>& files) {
  if (json_text.size() > kMaxImportBytes)
    return {"the document is longer than the " + std::to_string(kMaxImportBytes) + " bytes an import takes"};
  std::vector<std::string> problems;
  size_t more = 0;
  Json doc;
  try {
    doc = Json::parse(json_text.begin(), json_text.end(), DocumentShape(&problems, &more));
  } catch (const TooDeep& e) {
    return {(e.place.empty() ? "" : e.place + ": ") + "nested deeper than a field's entry"};
  } catch (const Json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 1, column 7: ...
    // last read: '...'", cut short: what was last read may be long.
    std::string what = e.what();
    size_t bracket = what.find("] ");
    if (bracket != std::string::npos) what.erase(0, bracket + 2);
    if (what.size() > 200) what = std::string(CutAtCharacter(what, 200)) + "...";
    return {"not a JSON document: " + what};
  }
  if (more > 0) {
    problems.push_back("and " + std::to_string(more) + " more problems");
    return problems;
  }
  if (!doc.is_object()) return {"not an object of data files"};
  for (auto file = doc.begin(); file != doc.end(); ++file) {
    const FileDescription* d = FindDataFile(file.key());
    const Json& fields = file.value();
    if (!fields.is_object()) {
      problems.push_back(file.key() + ": not an object of fields");
      continue;
    }
    DataFile out{d, Record(d->length, ' ')};
    for (auto field = fields.begin(); field != fields.end(); ++field) {
      if (field.key() == kLengthEntry || field.key() == kExtraEntry) {
        if (Status s = LengthContent(field.key(), field.value(), out); !s.ok())
          problems.push_back(file.key() + " " + field.key() + ": " + s.error());
        continue;
      }
      const FieldDescription* f = d->Find(field.key());
      FieldContent c;
      std::vector<std::string> found = FieldProblems(*f, field.value(), c);
      for (const std::string& p : found) problems.push_back(file.key() + " " + field.key() + ": " + p);
      if (found.empty()) WriteField(*f, c, out.record);
    }
    for (const FieldDescription& f : d->fields)
      if (!fields.contains(std::string(f.name))) problems.push_back(file.key() + " " + std::string(f.name) + ": missing");
    files.push_back(std::move(out));
  }
  if (!problems.empty()) files.clear();
  if (problems.size() > kMostProblemsNamed) {
    more = problems.size() - kMostProblemsNamed;
    problems.resize(kMostProblemsNamed);
    problems.push_back("and " + std::to_string(more) + " more problems");
  }
  return problems;
}

Status WriteAllOrNothing(DataStore& store, const std::vector<DataFile>& files) {
  std::vector<FileChange> changes;
  for (const DataFile& f : files) changes.push_back({std::string(f.description->file), f.Bytes()});
  return ReplaceAllOrNothing(store, changes);
}

Status ReplaceAllOrNothing(DataStore& store, const std::vector<FileChange>& changes) {
  return store.WriteAllOrNothing(changes);
}

}  // namespace kovex
