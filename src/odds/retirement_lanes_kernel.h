// The kernel of RetirementRun::RunLanes (retirement_lanes.cc), included
// there once for any machine and once for machines with AVX2, each time in
// a namespace of its own: the same arithmetic, compiled for each.
//
// No include guard: it is meant to be included more than once, each time
// after kWidth, the lanes to a vector, is set.

constexpr int kVectors = RetirementRun::kLanes / kWidth;
static_assert(kVectors * kWidth == RetirementRun::kLanes);

typedef double Lanes __attribute__((vector_size(kWidth * sizeof(double))));
typedef float LaneFloats __attribute__((vector_size(kWidth * sizeof(float))));
typedef std::int64_t LaneMask __attribute__((vector_size(kWidth * sizeof(std::int64_t))));

KOVEX_LANES Lanes Each(double v) { return Lanes{} + v; }

// Each lane rounded to a float and held as the double the float converts
// to: one instruction each way where the machine has them, else as the
// compiler's vector conversions do it. Where that float is finite it is
// StoreReal's; the rounded figures a lane's outcome rests on are added into
// its `check`, which stays finite just when all of them are (they are
// floats, too few to overflow a double), and a lane whose check is not
// finite (a figure past the float range) has its path run on its own by
// Run, which holds such figures.
KOVEX_LANES Lanes Rounded(Lanes v) {
#ifdef KOVEX_LANES_AVX2
  return reinterpret_cast<Lanes>(_mm256_cvtps_pd(_mm256_cvtpd_ps(reinterpret_cast<__m256d>(v))));
#else
  return __builtin_convertvector(__builtin_convertvector(v, LaneFloats), Lanes);
#endif
}

// The lanes of v that are above 0, and +0 in the others: `v > 0 ? v : 0`.
KOVEX_LANES Lanes AboveZero(Lanes v) {
#ifdef KOVEX_LANES_AVX2
  return reinterpret_cast<Lanes>(_mm256_max_pd(reinterpret_cast<__m256d>(v), _mm256_setzero_pd()));
#else
  return v > 0 ? v : Lanes{};
#endif
}

// The lanes of v where `mask` is set, and +0 in the others.
KOVEX_LANES Lanes Where(LaneMask mask, Lanes v) {
  return reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(v) & mask);
}

KOVEX_LANES bool Any(LaneMask m) {
#ifdef KOVEX_LANES_AVX2
  return _mm256_movemask_pd(reinterpret_cast<__m256d>(m)) != 0;
#else
  std::int64_t any = 0;
  for (int i = 0; i < kWidth; ++i) any |= m[i];
  return any != 0;
#endif
}

// The table year of each lane, asked for in rising path years. Every path
// of a plan starts its blocks on the same path years, so the lanes draw
// together at a block's start and step a year at a time within it, all by
// one count of years from each lane's first year of the block.
class LaneYears {
 public:
  LaneYears(const PathPlan& plan, const std::array<std::int64_t, RetirementRun::kLanes>& paths, const LaneTable& table)
      : drawn_(Drawn(plan, paths, std::make_index_sequence<RetirementRun::kLanes>())),
        years_(table.years()),
        table_(table.table()),
        bootstrap_(plan.method == Method::kBootstrap) {}

  // Sets at(l) to lane l's year at path year k.
  KOVEX_LANES void Step(int k) {
    if (k == last_) return;
    if (k == last_ + 1 && k < next_) {
      ++off_;
    } else if (k == last_ + 1 && k == next_ && bootstrap_) {
      // A bootstrap path's next block, for every lane at once.
      for (int l = 0; l < RetirementRun::kLanes; ++l) first_[l] = years_ + drawn_[l].DrawBlock();
      off_ = 0;
      next_ = drawn_[0].NextBlock();
    } else {
      for (int l = 0; l < RetirementRun::kLanes; ++l) first_[l] = years_ + drawn_[l](static_cast<size_t>(k));
      off_ = 0;
      next_ = drawn_[0].NextBlock();
    }
    last_ = k;
  }
  KOVEX_LANES const LaneTable::Year& at(int l) const { return first_[l][off_]; }
  // The same year as the returns table holds it.
  const RetirementPathYear& TableYear(int l) const {
    return table_[static_cast<size_t>(&at(l) - years_) % table_.size()];
  }

 private:
  template <size_t... I>
  static std::array<PathYears, RetirementRun::kLanes> Drawn(
      const PathPlan& plan, const std::array<std::int64_t, RetirementRun::kLanes>& paths, std::index_sequence<I...>) {
    return {PathYears(plan, paths[I])...};
  }

  std::array<PathYears, RetirementRun::kLanes> drawn_;
  const LaneTable::Year* years_;
  std::span<const RetirementPathYear> table_;
  bool bootstrap_;
  std::array<const LaneTable::Year*, RetirementRun::kLanes> first_{};  // each lane's year at the last draw
  int off_ = 0;  // years since then
  int last_ = -1, next_ = 0;
};

// std::min(v, DBL_MAX), as SavingBalance holds its growth.
KOVEX_LANES Lanes HeldBelowMost(Lanes v) {
  const Lanes most = Each(DBL_MAX);
  return most < v ? most : v;
}

// A field of the year of each lane of vector v.
template <class Get>
KOVEX_LANES Lanes Gather(const LaneYears& years, int v, Get get) {
  Lanes out;
  for (int i = 0; i < kWidth; ++i) out[i] = get(years.at(v * kWidth + i));
  return out;
}

// The growth in retirement and the price growth of the year of each lane
// of vector v, which lie side by side in a table year.
static_assert(offsetof(LaneTable::Year, price_growth) == offsetof(LaneTable::Year, retired_growth) + 8);
KOVEX_LANES void GatherRetiredYear(const LaneYears& years, int v, Lanes& growth, Lanes& prices) {
#ifdef KOVEX_LANES_AVX2
  const auto pair = [&](int i) { return _mm_loadu_pd(&years.at(v * kWidth + i).retired_growth); };
  const __m256d even = _mm256_insertf128_pd(_mm256_castpd128_pd256(pair(0)), pair(2), 1);
  const __m256d odd = _mm256_insertf128_pd(_mm256_castpd128_pd256(pair(1)), pair(3), 1);
  growth = reinterpret_cast<Lanes>(_mm256_unpacklo_pd(even, odd));
  prices = reinterpret_cast<Lanes>(_mm256_unpackhi_pd(even, odd));
#else
  growth = Gather(years, v, [](const LaneTable::Year& r) { return r.retired_growth; });
  prices = Gather(years, v, [](const LaneTable::Year& r) { return r.price_growth; });
#endif
}

// The factors of a saving year of each lane of vector v.
struct SavingFactors {
  Lanes price_growth, cash_growth, ira_growth, pension_growth, cash_accumulation, ira_accumulation,
      pension_accumulation;
};
KOVEX_LANES SavingFactors GatherSavingYear(const LaneYears& years, int v) {
  SavingFactors f;
#ifdef KOVEX_LANES_AVX2
  // Each lane's year as two rows of four, turned into four lanes of each.
  static_assert(sizeof(LaneTable::Year) == 64 && offsetof(LaneTable::Year, pension_growth) == 32);
  const auto columns = [](const double* r0, const double* r1, const double* r2, const double* r3, Lanes* out) {
    const __m256d a = _mm256_loadu_pd(r0), b = _mm256_loadu_pd(r1), c = _mm256_loadu_pd(r2), d = _mm256_loadu_pd(r3);
    const __m256d ab0 = _mm256_unpacklo_pd(a, b), ab1 = _mm256_unpackhi_pd(a, b);
    const __m256d cd0 = _mm256_unpacklo_pd(c, d), cd1 = _mm256_unpackhi_pd(c, d);
    out[0] = reinterpret_cast<Lanes>(_mm256_permute2f128_pd(ab0, cd0, 0x20));
    out[1] = reinterpret_cast<Lanes>(_mm256_permute2f128_pd(ab1, cd1, 0x20));
    out[2] = reinterpret_cast<Lanes>(_mm256_permute2f128_pd(ab0, cd0, 0x31));
    out[3] = reinterpret_cast<Lanes>(_mm256_permute2f128_pd(ab1, cd1, 0x31));
  };
  const auto row = [&](int i, int half) { return &years.at(v * kWidth + i).retired_growth + 4 * half; };
  Lanes first[4], second[4];
  columns(row(0, 0), row(1, 0), row(2, 0), row(3, 0), first);
  columns(row(0, 1), row(1, 1), row(2, 1), row(3, 1), second);
  f = {first[1], first[2], first[3], second[0], second[1], second[2], second[3]};
#else
  using Year = const LaneTable::Year&;
  f.price_growth = Gather(years, v, [](Year r) { return r.price_growth; });
  f.cash_growth = Gather(years, v, [](Year r) { return r.cash_growth; });
  f.ira_growth = Gather(years, v, [](Year r) { return r.ira_growth; });
  f.pension_growth = Gather(years, v, [](Year r) { return r.pension_growth; });
  f.cash_accumulation = Gather(years, v, [](Year r) { return r.cash_accumulation; });
  f.ira_accumulation = Gather(years, v, [](Year r) { return r.ira_accumulation; });
  f.pension_accumulation = Gather(years, v, [](Year r) { return r.pension_accumulation; });
#endif
  return f;
}

// A savings balance on its way to retirement, as SavingBalance grows it.
struct LaneBalance {
  LaneBalance(float now_balance, float yearly_amount)
      : now(now_balance), yearly(yearly_amount), accumulated(Each(yearly_amount)) {}
  KOVEX_LANES void WholeYear(Lanes year_growth, Lanes accumulation, Lanes& check) {
    growth = HeldBelowMost(growth * year_growth);
    if (yearly != 0) check += accumulated = Rounded(accumulated * accumulation + D(yearly));
  }

  float now, yearly;
  Lanes growth = Each(1);
  Lanes accumulated;
};

// One vector of lanes: their balances, price levels and what became of them.
struct LaneState {
  explicit LaneState(const RetirementFigures& plan)
      : cash(plan.reserved_cash, plan.yearly_contribution),
        ira(plan.ira_balance, plan.ira_additions),
        pension(plan.pension_balance, plan.pension_additions) {}
  KOVEX_LANES Lanes Stored(Lanes v) {
    const Lanes f = Rounded(v);
    check += f;
    return f;
  }
  KOVEX_LANES Lanes Value(const LaneBalance& b) { return Stored(b.growth * D(b.now) + b.accumulated); }
  KOVEX_LANES Lanes Total() { return Stored(Value(cash) + Value(ira) + Value(pension)); }

  LaneBalance cash, ira, pension;
  Lanes price = Each(1);
  Lanes left{}, need12{}, risen = Each(1);
  LaneMask alive = LaneMask{} - 1;
  LaneMask years_paid{};  // years of retirement paid in full: a lane runs out in the next
  Lanes check{};
};

// The years of retirement. Kept: each lane's savings and price level at the
// end of each year, 0 and its last price level once it has run out, as Run
// leaves them; else only when each lane runs out.
template <bool kKeep, class Record>
KOVEX_LANES void Retire(const RetirementRun::LaneRun& q, LaneYears& years, std::array<LaneState, kVectors>& v,
                        Record record) {
  for (int j = 0; j < q.retired_years; ++j) {
    years.Step(q.saving_path_years + j);
    const double benefits = q.benefits[j];
    LaneMask alive{};
    for (int i = 0; i < kVectors; ++i) {
      LaneState& s = v[i];
      Lanes growth, price_growth;
      GatherRetiredYear(years, i, growth, price_growth);
      // As DrawYear: what the benefits leave of the year's need is drawn
      // and the rest grows; a draw the savings cannot pay runs them out.
      const Lanes need = Rounded(s.need12 * s.risen);
      const Lanes want = AboveZero(Rounded(need - benefits));
      const LaneMask was_alive = s.alive;
      s.alive &= want <= s.left;
      const Lanes drawn = Rounded((s.left - want) * growth);
      // A draw past the float range (the need and benefits finite) is more
      // than any savings: it runs them out, and what is left is not finite.
      s.check += need + drawn;
      s.left = Where(s.alive, drawn);
      s.years_paid -= s.alive;
      if constexpr (kKeep) {
        s.risen = was_alive != 0 ? s.risen * price_growth : s.risen;
        s.price = was_alive != 0 ? s.price * price_growth : s.price;
      } else {
        // A lane that has run out draws no more; what it works out is
        // never read.
        s.risen = s.risen * price_growth;
      }
      alive |= s.alive;
    }
    if constexpr (kKeep) record();
    if (!Any(alive)) break;
  }
}

// The kernel: RunLanes' lanes, run.
void RunLanesWith(const RetirementRun::LaneRun& q) {
  constexpr int kL = RetirementRun::kLanes;
  const RetirementFigures& plan = q.figures;
  const size_t ages = q.ages;
  LaneYears years(q.plan, q.paths, q.table);
  const bool keep = !q.savings.empty() || !q.prices.empty();
  std::array<LaneState, kVectors> v = [&]<size_t... I>(std::index_sequence<I...>) {
    return std::array<LaneState, kVectors>{(static_cast<void>(I), LaneState(plan))...};
  }(std::make_index_sequence<kVectors>());

  size_t point = 0;  // the next of Ages() to fill
  auto record = [&] {
    if (point < ages) {
      for (size_t l = 0; l < q.n; ++l) {
        const LaneState& s = v[l / kWidth];
        if (!q.savings.empty()) q.savings[l * ages + point] = static_cast<float>(s.left[l % kWidth]);
        if (!q.prices.empty()) q.prices[l * ages + point] = s.price[l % kWidth];
      }
    }
    ++point;
  };

  // Saving: a point at each whole year from the current age while they are
  // kept, then the part of a year up to the retirement age.
  const size_t saving_rows = ages - 1 - q.retired_years;
  for (size_t k = 0; k < saving_rows; ++k) {
    if (keep) {
      for (LaneState& s : v) s.left = s.Total();
      record();
    }
    if (static_cast<int>(k) >= q.whole_years) continue;
    years.Step(static_cast<int>(k));
    for (int i = 0; i < kVectors; ++i) {
      LaneState& s = v[i];
      const SavingFactors f = GatherSavingYear(years, i);
      s.cash.WholeYear(f.cash_growth, f.cash_accumulation, s.check);
      s.ira.WholeYear(f.ira_growth, f.ira_accumulation, s.check);
      s.pension.WholeYear(f.pension_growth, f.pension_accumulation, s.check);
      s.price = s.price * f.price_growth;
    }
  }
  if (q.part_year != 0 && q.length > 0) {
    years.Step(std::min(q.whole_years, q.length - 1));
    for (int l = 0; l < kL; ++l) {
      LaneState& s = v[l / kWidth];
      const int i = l % kWidth;
      const RetirementPathYear& r = years.TableYear(l);
      s.cash.growth[i] = std::min(s.cash.growth[i] * Growth(r.cash, q.part_year), DBL_MAX);
      s.ira.growth[i] = std::min(s.ira.growth[i] * Growth(r.ira, q.part_year), DBL_MAX);
      s.pension.growth[i] = std::min(s.pension.growth[i] * Growth(r.pension, q.part_year), DBL_MAX);
      s.price[i] *= Growth(r.inflation, q.part_year);
    }
  }
  for (LaneState& s : v) {
    const Lanes left = s.Stored(s.Total() + D(plan.sale_of_assets));
    s.left = left > 0 ? left : Lanes{};
    s.need12 = 12 * s.Stored(D(q.monthly_income) * s.price);
  }
  record();

  if (keep) {
    Retire<true>(q, years, v, record);
    while (point < ages) record();
  } else {
    Retire<false>(q, years, v, record);
  }

  for (size_t l = 0; l < q.n; ++l) {
    const LaneState& s = v[l / kWidth];
    const int i = l % kWidth;
    q.alone[l] = !(s.check[i] - s.check[i] == 0);
    q.out[l].lasts = s.alive[i] != 0;
    q.out[l].run_out_age = q.out[l].lasts ? 0 : StoreReal(D(q.start) + s.years_paid[i]);
  }
}
