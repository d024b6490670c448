// Field layouts of KVX7.DAT, KVX8.DAT and KVX9.DAT.
#include "deskd/deskd_files.h"

#include "common/real_math.h"

namespace kovex {

namespace {

constexpr size_t kFieldWidth = 10;

template <size_t N>
Record Encode(const std::array<float, N>& values) {
  Record rec(N * kFieldWidth, ' ');
  for (size_t i = 0; i < N; ++i) PutReal(rec, i * kFieldWidth, kFieldWidth, values[i]);
  return rec;
}

template <size_t N>
std::array<float, N> Decode(const Record& rec) {
  std::array<float, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = StoreReal(D(GetReal(rec, i * kFieldWidth)));
  return out;
}

}  // namespace

Record EncodeCapitalNeeds(const CapitalNeedsItems& in) { return Encode(in.item); }
CapitalNeedsItems DecodeCapitalNeeds(const Record& rec) { return {Decode<10>(rec)}; }

Record EncodeIncomeProtection(const IncomeProtectionItems& in) { return Encode(in.item); }
IncomeProtectionItems DecodeIncomeProtection(const Record& rec) { return {Decode<7>(rec)}; }

Record EncodeTaxInflation(const TaxInflationItems& in) { return Encode(std::array<float, 2>{in.amount, in.years}); }
TaxInflationItems DecodeTaxInflation(const Record& rec) {
  std::array<float, 2> v = Decode<2>(rec);
  return {v[0], v[1]};
}

}  // namespace kovex
