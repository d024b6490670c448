// Drawing the paths of yearly returns.
#include "odds/paths.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "common/real_math.h"

namespace kovex::odds {

std::vector<MixYear> MixYears(const ReturnsTable& table, const Mix& mix, float fee) {
  std::vector<MixYear> years;
  years.reserve(table.years.size());
  for (const ReturnsYear& y : table.years) {
    const double weighted =
        (D(mix.stocks) * D(y.stocks) + D(mix.bonds) * D(y.treasury_notes) + D(mix.cash) * D(y.treasury_bills)) / 100;
    years.push_back({StoreReal(weighted - D(fee)), y.inflation});
  }
  return years;
}

std::int64_t PathCount(const PathPlan& plan) {
  if (plan.method == Method::kBootstrap) return plan.table_size > 0 ? std::max<std::int64_t>(plan.paths, 0) : 0;
  return std::max<std::int64_t>(plan.table_size - plan.length + 1, 0);
}

std::uint64_t Generator::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int Generator::Below(int n) {
  return static_cast<int>((static_cast<unsigned __int128>(Next()) * static_cast<unsigned>(n)) >> 64);
}

void DrawPath(const PathPlan& plan, std::int64_t path, std::span<int> years) {
  const int n = static_cast<int>(years.size());
  if (plan.method == Method::kHistorical) {
    for (int k = 0; k < n; ++k) years[k] = static_cast<int>(path) + k;
    return;
  }
  // Each path's own stream: the run's seed and the path's number, mixed so
  // that neighbouring paths' streams are unrelated.
  Generator g(Generator(plan.seed ^ (static_cast<std::uint64_t>(path) * 0xd1b54a32d192ed03ULL)).Next());
  const int block = std::max(plan.block, 1);
  for (int k = 0; k < n;) {
    int year = g.Below(plan.table_size);
    for (int b = 0; b < block && k < n; ++b, ++k) {
      years[k] = year;
      if (++year == plan.table_size) year = 0;
    }
  }
}

int CoreCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void ForEachSlice(std::int64_t count, int threads, const std::function<void(std::int64_t, std::int64_t)>& work) {
  constexpr std::int64_t kSlice = 512;
  const std::int64_t slices = (count + kSlice - 1) / kSlice;
  int n = threads > 0 ? threads : CoreCount();
  n = static_cast<int>(std::min<std::int64_t>(n, slices));
  std::atomic<std::int64_t> next{0};
  auto run = [&] {
    for (std::int64_t s; (s = next.fetch_add(1)) < slices;) work(s * kSlice, std::min(count, (s + 1) * kSlice));
  };
  if (n <= 1) {
    run();
    return;
  }
  std::vector<std::thread> pool;
  for (int t = 1; t < n; ++t) pool.emplace_back(run);
  run();
  for (std::thread& t : pool) t.join();
}

}  // namespace kovex::odds
