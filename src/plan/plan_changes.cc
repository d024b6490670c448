// The what-if changes and how they are made in a plan's files.
#include "plan/plan_changes.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/real_math.h"
#include "common/shared_files.h"
#include "common/text.h"
#include "deskb/education_file.h"
#include "deskc/retirement_file.h"
#include "deskd/capital_needs_files.h"
#include "deskd/income_protection_files.h"
#include "deskd/tax_inflation_files.h"

namespace kovex {

namespace {

// Only kSet replaces a figure. kTake becomes an addition of the negated value when the change is
// read, so ApplyChanges knows just setting and adding.
enum class Kind { kSet, kAdd, kTake };
// Where a range ends: at a number, or at a figure of the plan.
enum class Bound { kNumber, kCurrentAge, kTheFigure };

// Where a bound is not kNumber, the low or high beside it is a placeholder that ReadChange
// replaces with a figure from the plan. The field names must match the file description letter for
// letter.
struct NamedChange {
  NamedChangeHelp help;
  const FileDescription& (*file)();
  std::array<std::string_view, 2> fields;  // the second empty for one field
  Kind kind;
  double low, high;
  Bound low_bound = Bound::kNumber, high_bound = Bound::kNumber;
  std::string_view noun;  // for a value out of range: "the retirement age"
};

// The order here is the order in which NamedChanges and the message for an unknown name give them.
// The retirement age fills two fields, which must be set together to agree. The 0 at the low end
// of retire-at and at the high end of spend-less are placeholders for the plan's own figures.
const NamedChange kNamedChanges[] = {
    {{"yield", "P", "sets the before-tax yield, percent, -50 to 100"},
     Gen1FileDescription, {gen1::kBeforeTaxYieldRate.name}, Kind::kSet, -50, 100, Bound::kNumber, Bound::kNumber,
     "the yield rate"},
    {{"inflation", "P", "sets the inflation rate, percent, -50 to 100"},
     Gen1FileDescription, {gen1::kInflationRate.name}, Kind::kSet, -50, 100, Bound::kNumber, Bound::kNumber,
     "the inflation rate"},
    {{"tax", "P", "sets the marginal tax bracket, percent, -50 to 100"},
     Gen1FileDescription, {gen1::kMarginalTaxBracket.name}, Kind::kSet, -50, 100, Bound::kNumber, Bound::kNumber,
     "the tax bracket"},
    {{"retire-at", "AGE", "sets the retirement age, the current age to 100"},
     RetirementFileDescription, {"retirement age", "retirement age as entered"}, Kind::kSet, 0, 100,
     Bound::kCurrentAge, Bound::kNumber, "the retirement age"},
    {{"save-more", "DOLLARS", "adds to the yearly retirement savings, 0 to 10,000,000"},
     RetirementFileDescription, {"yearly contribution to the retirement fund"}, Kind::kAdd, 0, 1e7,
     Bound::kNumber, Bound::kNumber, "the yearly amount saved more"},
    {{"spend-less", "DOLLARS", "takes from the monthly retirement income, 0 to all of it"},
     RetirementFileDescription, {"desired monthly retirement income in current dollars"}, Kind::kTake, 0, 0,
     Bound::kNumber, Bound::kTheFigure, "the monthly amount spent less"},
    {{"college-growth", "P", "adds P points to the college cost growth, -50 to 50"},
     EducationFileDescription, {"education cost inflation"}, Kind::kAdd, -50, 50, Bound::kNumber, Bound::kNumber,
     "the points added"},
    {{"benefits", "DOLLARS", "sets the monthly social security, 0 to 1,000,000"},
     RetirementFileDescription, {"social security benefit, current estimated monthly amount"}, Kind::kSet, 0, 1e6,
     Bound::kNumber, Bound::kNumber, "the monthly benefit"},
    {{"insurance", "DOLLARS", "adds to the life insurance in force, 0 to 1,000,000,000"},
     CapitalNeedsFileDescription, {"life insurance in force"}, Kind::kAdd, 0, 1e9, Bound::kNumber, Bound::kNumber,
     "the insurance added"},
};

// The lookup runs while a change is being read, so a wrong name in the table stops the program
// only once that change is used. A new entry needs a test that reads it with a value in range.
const FieldDescription& FieldOf(const FileDescription& d, std::string_view name) {
  const FieldDescription* f = d.Find(name);
  if (!f) std::abort();  // a change naming a field no file has is a fault of the table above
  return *f;
}

// The figure a field holds in the plan's files (0 when the file is missing).
float FigureOf(const PlanFiles& files, const FileDescription& d, std::string_view field) {
  // The name is passed on as a bare pointer, so a description's file name has to end in a null
  // character, as a string literal does.
  return GetReal(files.RecordOf(RecordFile{d.file.data(), d.length}), FieldOf(d, field).offset);
}

// A number as typed: a plain decimal number, nothing else.
std::optional<double> Number(std::string_view text) {
  // This test has to come before strtod, which by itself would also take "1e3", "inf", "nan" and
  // "0x10".
  if (!IsPlainDecimal(text) || text.size() > 64) return std::nullopt;
  // The text is a view into a longer string and need not end in a null character, so strtod gets a
  // copy.
  const double v = std::strtod(std::string(text).c_str(), nullptr);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// A bound as the messages give it: "55", "62.5", "10,000,000".
std::string BoundText(double v) {
  char buf[64];
  // Fractions and very large numbers are given in seven significant digits without commas, so 62.5
  // stays "62.5".
  if (v != std::round(v) || std::fabs(v) >= 1e15) {
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return buf;
  }
  // Whole numbers with their thousands marked.
  std::snprintf(buf, sizeof buf, "%.0f", v);
  const std::string s = buf;
  std::string out;
  const size_t first = s.front() == '-' ? 1 : 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // A comma goes in front of a digit when a multiple of three digits is left: in "5500" three
    // are left at index 1, giving "5,500". Comparing with first keeps a comma from following the
    // minus sign, so "-500" stays as it is.
    if (i > first && (s.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(s[i]);
  }
  return out;
}

}  // namespace

std::span<const NamedChangeHelp> NamedChanges() {
  // The list is built on the first call and kept for the life of the program, which keeps the
  // returned span valid.
  static const std::vector<NamedChangeHelp> help = [] {
    std::vector<NamedChangeHelp> h;
    for (const NamedChange& c : kNamedChanges) h.push_back(c.help);
    return h;
  }();
  return help;
}

ChangeReading ReadChange(std::string_view text, const PlanFiles& files) {
  const std::string typed(text);
  const size_t eq = text.find('=');
  // The text is split at the first equals sign. An empty name is refused here, while an empty
  // value gets through and is refused as no number.
  if (eq == std::string_view::npos || eq == 0)
    return {std::nullopt, typed + ": a change is NAME=VALUE, as in yield=6"};
  const std::string_view name = text.substr(0, eq), value_text = text.substr(eq + 1);
  const NamedChange* named = nullptr;
  // The search runs on to the end of the table, so the names must be distinct: of two equal ones
  // the later would be taken.
  for (const NamedChange& c : kNamedChanges)
    if (c.help.name == name) named = &c;
  if (!named) {
    std::string names;
    for (const NamedChange& c : kNamedChanges) {
      if (!names.empty()) names += ", ";
      names += c.help.name;
    }
    // This is the one refusal that sets named to false, which lets the caller go on to try the
    // text as CODE=VALUE. The others leave it true, since there the name was known or the form was
    // wrong.
    return {std::nullopt,
            typed + ": no figure is called " + std::string(name) + " (the changes are " + names +
                ", or CODE=VALUE as kovex set names a field)",
            false};
  }
  const std::optional<double> value = Number(value_text);
  if (!value) return {std::nullopt, typed + ": " + std::string(value_text) + " is no number"};

  const FileDescription& d = named->file();
  double low = named->low, high = named->high;
  // Bounds come from the files passed in, not from other changes read beside this one. With a
  // current age of 55 the range for retire-at becomes 55 to 100.
  if (named->low_bound == Bound::kCurrentAge) low = FigureOf(files, d, "current age");
  if (named->high_bound == Bound::kTheFigure) high = FigureOf(files, d, named->fields[0]);
  // Both ends are allowed. The check is made on the double, before rounding to float: 1000000000.5
  // is refused here, though as a float it would be exactly 1,000,000,000.
  if (!(*value >= low && *value <= high))
    return {std::nullopt, typed + ": " + std::string(named->noun) + " must be from " + BoundText(low) + " to " +
                              BoundText(high)};

  PlanChange change;
  change.text = typed;
  // Taking 1000 is stored as adding -1000.
  const float v = StoreReal(named->kind == Kind::kTake ? -*value : *value);
  // The edits point to the descriptions and do not copy them, so the descriptions must outlive the
  // change.
  for (std::string_view field : named->fields)
    if (!field.empty()) change.edits.push_back({&d, &FieldOf(d, field), named->kind != Kind::kSet, v});
  return {change, {}};
}

PlanFiles ApplyChanges(const PlanFiles& files, std::span<const PlanChange> changes) {
  PlanFiles out = files;
  for (const PlanChange& change : changes) {
    for (const FieldEdit& e : change.edits) {
      const std::string name(e.file->file);
      const bool shared = name == kGen1File.name || name == kGen2File.name || name == kGen3File.name;
      // A shared file that is missing passes this test, and the next line then creates it as an
      // empty record.
      if (!out.Has(name) && !shared) continue;
      Record& rec = out.files[name];
      // A short or new record is filled up with zeros so that the field lies within it. A longer
      // one keeps its length.
      if (rec.size() < e.file->length) rec.resize(e.file->length, 0);
      // The figure is read from the copy being built, so changes build on each other: 300 and then
      // 700 taken from 5500 leave 4500.
      const float now = GetReal(rec, e.field->offset);
      PutReal(rec, e.field->offset, e.field->width, e.add ? StoreReal(D(now) + D(e.value)) : e.value);
    }
    for (const RecordEdit& e : change.records) {
      auto it = out.files.find(e.file);
      std::optional<Record> now;
      // The maker gets a copy of the record, with the field edits of this and earlier changes
      // already in it, or nullopt when there is no such file.
      if (it != out.files.end()) now = it->second;
      out.files[e.file] = e.make(now);
    }
  }
  return out;
}

}  // namespace kovex
