// Field layouts of KVX7.DAT, KVX8.DAT and KVX9.DAT.
#include "deskd/deskd_files.h"

#include "common/real_math.h"

namespace kovex {

namespace {

constexpr size_t kFieldWidth = 10;

FieldDescription Item(size_t n, std::string_view code, std::string_view name, std::string_view unit) {
  return RealField(kFieldWidth, n, code, name, unit);
}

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
      Item(1, "I(1)", "final expenses", "dollars"),
      Item(2, "I(2)", "debts to pay off", "dollars"),
      Item(3, "I(3)", "emergency fund", "dollars"),
      Item(4, "I(4)", "education fund in today's dollars", "dollars"),
      Item(5, "I(5)", "other capital needs", "dollars"),
      Item(6, "I(6)", "monthly income the family needs", "dollars"),
      Item(7, "I(7)", "years that income is needed", "years"),
      Item(8, "I(8)", "monthly income the survivors will have", "dollars"),
      Item(9, "I(9)", "life insurance in force", "dollars"),
      Item(10, "I(10)", "assets available", "dollars"),
  }};
  return d;
}

const FileDescription& IncomeProtectionFileDescription() {
  static const FileDescription d{kIncomeProtectionFile.name, kIncomeProtectionFile.length, {
      Item(1, "J(1)", "monthly income needed while disabled", "dollars"),
      Item(2, "J(2)", "group disability benefit", "dollars"),
      Item(3, "J(3)", "individual disability policies", "dollars"),
      Item(4, "J(4)", "social security disability benefit", "dollars"),
      Item(5, "J(5)", "other income that continues", "dollars"),
      Item(6, "J(6)", "waiting period in months", "number"),
      Item(7, "J(7)", "years the protection must last", "years"),
  }};
  return d;
}

const FileDescription& TaxInflationFileDescription() {
  static const FileDescription d{kTaxInflationFile.name, kTaxInflationFile.length, {
      Item(1, "N(1)", "amount invested", "dollars"),
      Item(2, "N(2)", "years", "years"),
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
