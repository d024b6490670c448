// Field layouts of KVX7.DAT, KVX8.DAT and KVX9.DAT.
#include "deskd/deskd_files.h"

#include "common/real_math.h"

namespace kovex {

namespace {

constexpr size_t kFieldWidth = 10;

constexpr size_t At(int n) { return kFieldWidth * static_cast<size_t>(n - 1); }

// The reals of the record, each held finite.
template <size_t N>
std::array<float, N> Decode(const FileDescription& d, const Record& rec) {
  std::array<float, N> out{};
  DecodeReals(d, rec, out);
  for (float& v : out) v = StoreReal(D(v));
  return out;
}

}  // namespace

const FileDescription& CapitalNeedsFileDescription() {
  static const FileDescription d{kCapitalNeedsFile.name, kCapitalNeedsFile.length, {
      {At(1), kFieldWidth, FieldKind::kReal, "I(1)", "final expenses", "dollars"},
      {At(2), kFieldWidth, FieldKind::kReal, "I(2)", "debts to pay off", "dollars"},
      {At(3), kFieldWidth, FieldKind::kReal, "I(3)", "emergency fund", "dollars"},
      {At(4), kFieldWidth, FieldKind::kReal, "I(4)", "education fund in today's dollars", "dollars"},
      {At(5), kFieldWidth, FieldKind::kReal, "I(5)", "other capital needs", "dollars"},
      {At(6), kFieldWidth, FieldKind::kReal, "I(6)", "monthly income the family needs", "dollars"},
      {At(7), kFieldWidth, FieldKind::kReal, "I(7)", "years that income is needed", "years"},
      {At(8), kFieldWidth, FieldKind::kReal, "I(8)", "monthly income the survivors will have", "dollars"},
      {At(9), kFieldWidth, FieldKind::kReal, "I(9)", "life insurance in force", "dollars"},
      {At(10), kFieldWidth, FieldKind::kReal, "I(10)", "assets available", "dollars"},
  }};
  return d;
}

const FileDescription& IncomeProtectionFileDescription() {
  static const FileDescription d{kIncomeProtectionFile.name, kIncomeProtectionFile.length, {
      {At(1), kFieldWidth, FieldKind::kReal, "J(1)", "monthly income needed while disabled", "dollars"},
      {At(2), kFieldWidth, FieldKind::kReal, "J(2)", "group disability benefit", "dollars"},
      {At(3), kFieldWidth, FieldKind::kReal, "J(3)", "individual disability policies", "dollars"},
      {At(4), kFieldWidth, FieldKind::kReal, "J(4)", "social security disability benefit", "dollars"},
      {At(5), kFieldWidth, FieldKind::kReal, "J(5)", "other income that continues", "dollars"},
      {At(6), kFieldWidth, FieldKind::kReal, "J(6)", "waiting period in months", "number"},
      {At(7), kFieldWidth, FieldKind::kReal, "J(7)", "years the protection must last", "years"},
  }};
  return d;
}

const FileDescription& TaxInflationFileDescription() {
  static const FileDescription d{kTaxInflationFile.name, kTaxInflationFile.length, {
      {At(1), kFieldWidth, FieldKind::kReal, "N(1)", "amount invested", "dollars"},
      {At(2), kFieldWidth, FieldKind::kReal, "N(2)", "years", "years"},
  }};
  return d;
}

Record EncodeCapitalNeeds(const CapitalNeedsItems& in) { return EncodeReals(CapitalNeedsFileDescription(), in.item); }
CapitalNeedsItems DecodeCapitalNeeds(const Record& rec) { return {Decode<10>(CapitalNeedsFileDescription(), rec)}; }

Record EncodeIncomeProtection(const IncomeProtectionItems& in) {
  return EncodeReals(IncomeProtectionFileDescription(), in.item);
}
IncomeProtectionItems DecodeIncomeProtection(const Record& rec) {
  return {Decode<7>(IncomeProtectionFileDescription(), rec)};
}

Record EncodeTaxInflation(const TaxInflationItems& in) {
  return EncodeReals(TaxInflationFileDescription(), std::array<float, 2>{in.amount, in.years});
}
TaxInflationItems DecodeTaxInflation(const Record& rec) {
  std::array<float, 2> v = Decode<2>(TaxInflationFileDescription(), rec);
  return {v[0], v[1]};
}

}  // namespace kovex
