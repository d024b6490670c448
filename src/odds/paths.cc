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
  // A bootstrap over an empty table makes no paths, as there is no year to draw.
  if (plan.method == Method::kBootstrap) return plan.table_size > 0 ? std::max<std::int64_t>(plan.paths, 0) : 0;
  // 97 table years and paths of 30 give 97 - 30 + 1 = 68 start years.
  return std::max<std::int64_t>(plan.table_size - plan.length + 1, 0);
}

void DrawPath(const PathPlan& plan, std::int64_t path, std::span<int> years) {
  PathYears drawn(plan, path);
  // k must rise, as PathYears keeps only its current block and cannot go back.
  for (size_t k = 0; k < years.size(); ++k) years[k] = drawn(k);
}

int CoreCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void ForEachSlice(std::int64_t count, int threads, const std::function<void(std::int64_t, std::int64_t)>& work) {
  constexpr std::int64_t kSlice = 512;
  // Rounded up: 5000 paths make 10 slices, the last of 392.
  const std::int64_t slices = (count + kSlice - 1) / kSlice;
  int n = threads > 0 ? threads : CoreCount();
  n = static_cast<int>(std::min<std::int64_t>(n, slices));
  std::atomic<std::int64_t> next{0};
  auto run = [&] {
    // Each fetch_add claims a different slice, so `work` may run on several threads at once, in no
    // fixed order.
    for (std::int64_t s; (s = next.fetch_add(1)) < slices;) work(s * kSlice, std::min(count, (s + 1) * kSlice));
  };
  if (n <= 1) {
    run();
    return;
  }
  std::vector<std::thread> pool;
  // From 1, as the calling thread is one of the n.
  for (int t = 1; t < n; ++t) pool.emplace_back(run);
  run();
  // The threads hold this call's locals by reference, so they must end before it returns.
  for (std::thread& t : pool) t.join();
}

}  // namespace kovex::odds
