// Paths of yearly returns: the sequences of years the odds are taken over.
//
// A path is a run of `length` years, each one a whole year of the returns
// table (its returns and its inflation together, so that their relation
// holds). Two methods draw them:
//   - historical: every start year whose whole path fits in the table, in
//     order (path i starts at the table's i-th year);
//   - bootstrap: a circular block bootstrap; each path is built of blocks of
//     `block` consecutive table years, each block starting at a year drawn
//     uniformly from the whole table and wrapping from the last year to the
//     first, the last block cut to fit.
// A bootstrap path is drawn from a generator seeded by the run's seed and
// the path's number alone, so any path can be drawn again on its own, and a
// run gives the same paths whatever the number of threads it is shared
// among.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "odds/returns_table.h"

namespace kovex::odds {

// The shares of the mix, in percent, adding to 100; rebalanced every year.
// Stocks earn the stocks column, bonds the 10-year treasury notes, cash the
// treasury bills.
struct Mix {
  float stocks = 60;
  float bonds = 40;
  float cash = 0;
};

// One year of a mix: its return after the fee and that year's inflation,
// both in percent.
struct MixYear {
  float growth = 0;
  float inflation = 0;
};

// Each table year as the mix earns it: the shares' returns weighted, less
// `fee` percent (a yearly cost taken from the return before tax).
std::vector<MixYear> MixYears(const ReturnsTable& table, const Mix& mix, float fee);

enum class Method { kHistorical, kBootstrap };

struct PathPlan {
  Method method = Method::kHistorical;
  int length = 0;      // years in each path
  int table_size = 0;  // years in the returns table
  // Bootstrap only:
  std::int64_t paths = 10000;
  int block = 5;
  std::uint64_t seed = 0;
};

// How many paths the plan makes: for the historical method the start years
// that fit (none when the path is longer than the table).
std::int64_t PathCount(const PathPlan& plan);

// The table years (indexes from 0) of path `path` of the plan, written to
// `years`, which holds plan.length entries.
void DrawPath(const PathPlan& plan, std::int64_t path, std::span<int> years);

// The seeded generator of the bootstrap (SplitMix64): the same seed gives
// the same numbers on every machine.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // A number from 0 to n - 1, each as likely (up to n / 2^64).
  int Below(int n);

 private:
  std::uint64_t state_;
};

// Runs `work(begin, end)` over the paths 0 .. count-1 cut into fixed slices,
// on up to `threads` threads (0: one per core). The slices do not depend on
// the number of threads, so work that writes each path's result in that
// path's own place gives the same results however many threads run it.
void ForEachSlice(std::int64_t count, int threads, const std::function<void(std::int64_t, std::int64_t)>& work);

// The number of threads ForEachSlice runs for `threads` = 0.
int CoreCount();

}  // namespace kovex::odds
