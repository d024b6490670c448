// Field layout of KVX6.DAT.
#include "deskc/retirement_file.h"

#include <vector>

#include "common/data_store.h"

namespace kovex {

namespace {

// One field of the record, in byte order: its width, kind, the figure it
// holds (in the figures or, for the two no computation uses, in the
// extras), its item code, name and unit. A field starts where the one
// before it ends.
struct Row {
  size_t width;
  FieldKind kind;
  // In each row exactly one of figure and extra is set. FigureOf tests only figure, so a row with
  // both null would dereference a null member pointer.
  float RetirementFigures::*figure;
  float RetirementFileExtras::*extra;
  std::string_view code;
  std::string_view name;
  std::string_view unit;
};

using F = RetirementFigures;
using X = RetirementFileExtras;
constexpr FieldKind kReal = FieldKind::kReal;

// The order and widths of the rows are the file format. Ten fields of 6, two of 10 and seven of 4
// bytes make 60 + 20 + 28 = 108, the record length. Inserting, moving or resizing a row shifts
// every later field, and files already saved would then be read wrongly.
constexpr Row kRows[] = {
    {6, kReal, &F::current_age, nullptr, "H(1)", "current age", "years"},
    {6, kReal, &F::retirement_age, nullptr, "H(2)", "retirement age", "years"},
    {6, kReal, &F::social_security, nullptr, "H(4)", "social security benefit, current estimated monthly amount",
     "dollars"},
    {6, kReal, &F::desired_income, nullptr, "H(3)", "desired monthly retirement income in current dollars", "dollars"},
    {6, kReal, &F::other_benefit, nullptr, "H(5)", "other retirement benefit, current monthly amount", "dollars"},
    {6, kReal, &F::ira_additions, nullptr, "H(7)", "yearly IRA/Keogh and annuity additions", "dollars"},
    {6, kReal, &F::pension_additions, nullptr, "H(9)", "yearly pension additions", "dollars"},
    {6, kReal, &F::other_benefit_adjusted, nullptr, "", "adjusted other retirement benefit at retirement", "dollars"},
    // Carried bit for bit, whatever it holds.
    {6, FieldKind::kReserved, nullptr, &X::reserved, "", "reserved bytes 48-53", "hex"},
    {6, kReal, &F::yearly_contribution, nullptr, "H(6)", "yearly contribution to the retirement fund", "dollars"},
    {10, kReal, &F::sale_of_assets, nullptr, "H(11)", "sale of assets at retirement", "dollars"},
    {10, kReal, &F::reserved_cash, nullptr, "", "reserved cash and investments", "dollars"},
    {4, kReal, nullptr, &X::current_age_answer, "H(1)", "current-age answer", "years"},
    {4, kReal, &F::average_to_age, nullptr, "", "future age for average", "years"},
    {4, kReal, &F::retirement_age_entered, nullptr, "H(2)", "retirement age as entered", "years"},
    {4, kReal, &F::social_security_rate, nullptr, "", "social security increase rate", "percent"},
    {4, kReal, &F::other_benefit_rate, nullptr, "", "other benefit increase rate", "percent"},
    {4, kReal, &F::ira_rate, nullptr, "H(8)", "IRA/Keogh and annuity return rate", "percent"},
    {4, kReal, &F::pension_rate, nullptr, "H(10)", "pension return rate", "percent"},
};

// A template so that one function serves both directions: const figures give a const reference for
// encoding, and plain ones give a reference that decoding can assign through.
template <class Figures, class Extras>
auto& FigureOf(const Row& row, Figures& f, Extras& x) {
  return row.figure ? f.*row.figure : x.*row.extra;
}

}  // namespace

const FileDescription& RetirementFileDescription() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const FileDescription d = [] {
    FileDescription out{kRetirementFile.name, kRetirementFile.length, {}};
    // Running byte offset. After the ten 6-byte fields it stands at 60 for the sale of assets,
    // then 70 for the reserved cash and 80 for the first 4-byte field.
    size_t at = 0;
    for (const Row& row : kRows) {
      // Fields are added in row order, so fields[i] describes kRows[i]. The encoder and decoder
      // rely on this pairing.
      out.fields.push_back({at, row.width, row.kind, row.code, row.name, row.unit});
      at += row.width;
    }
    return out;
  }();
  return d;
}

Record EncodeRetirement(const RetirementFigures& f, const RetirementFileExtras& x) {
  // Starting from blanks fills the bytes after each 4-byte real, such as the last two of a 6-byte
  // field.
  Record rec(kRetirementFile.length, ' ');
  const std::vector<FieldDescription>& fields = RetirementFileDescription().fields;
  for (size_t i = 0; i < std::size(kRows); ++i) PutReal(rec, fields[i], FigureOf(kRows[i], f, x));
  return rec;
}

void DecodeRetirement(const Record& rec, RetirementFigures& f, RetirementFileExtras& x) {
  const std::vector<FieldDescription>& fields = RetirementFileDescription().fields;
  // GetReal turns infinity and NaN into 0, which would alter the reserved field. That row is
  // therefore read raw, so that its bits go back to the file unchanged.
  for (size_t i = 0; i < std::size(kRows); ++i)
    FigureOf(kRows[i], f, x) =
        kRows[i].kind == FieldKind::kReserved ? GetRawReal(rec, fields[i].offset) : GetReal(rec, fields[i]);
}

// When the file is missing the zeros still replace what f and x held before, so a caller can't use
// this to keep earlier figures.
void ReadRetirement(DataStore& store, RetirementFigures& f, RetirementFileExtras& x) {
  DecodeRetirement(store.Read(kRetirementFile), f, x);
}

}  // namespace kovex
