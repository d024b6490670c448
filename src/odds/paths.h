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

#include <climits>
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
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // A number from 0 to n - 1, each as likely (up to n / 2^64).
  int Below(int n) {
    return static_cast<int>((static_cast<unsigned __int128>(Next()) * static_cast<unsigned>(n)) >> 64);
  }

 private:
  std::uint64_t state_;
};

// The years of path `path` of the plan drawn as they are asked for, each
// year k (from 0, never less than the last one asked for) the year DrawPath
// writes at k: a run that stops early draws no more than it reads.
class PathYears {
 public:
  // The historical path is one block from its start year that never wraps.
  PathYears(const PathPlan& plan, std::int64_t path)
      : g_(Generator(plan.seed ^ (static_cast<std::uint64_t>(path) * 0xd1b54a32d192ed03ULL)).Next()),
        table_size_(plan.table_size),
        block_(plan.block > 1 ? plan.block : 1),
        first_(plan.method == Method::kHistorical ? static_cast<int>(path) : 0),
        next_(plan.method == Method::kHistorical ? INT_MAX : 0),
        wrap_(plan.method == Method::kHistorical || plan.table_size <= 0 ? INT_MAX : plan.table_size) {}
  int operator()(size_t k) {
    const int at = static_cast<int>(k);
    // Each path's own stream: the run's seed and the path's number, mixed
    // so that neighbouring paths' streams are unrelated. A block of
    // consecutive table years from a drawn one, wrapping round.
    while (at >= next_) DrawBlock();
    int year = first_ + (at - start_);
    while (year >= wrap_) year -= wrap_;
    return year;
  }
  // The next block of a bootstrap path, asked for at its first path year
  // (NextBlock()) after the last block's years: its first table year.
  int DrawBlock() {
    first_ = g_.Below(table_size_);
    start_ = next_;
    next_ += block_;
    return first_;
  }
  // The path year of the next block (INT_MAX for a historical path). Every
  // path of a plan starts its blocks on the same path years, so paths run
  // side by side draw together and step their years alike in between.
  int NextBlock() const { return next_; }

 private:
  Generator g_;
  int table_size_, block_;
  int first_;      // the block's first table year (historical: the path's)
  int start_ = 0;  // the path year it falls on
  int next_;       // the path year of the next block
  int wrap_;       // where the table years wrap round
};

// Runs `work(begin, end)` over the paths 0 .. count-1 cut into fixed slices,
// on up to `threads` threads (0: one per core). The slices do not depend on
// the number of threads, so work that writes each path's result in that
// path's own place gives the same results however many threads run it.
void ForEachSlice(std::int64_t count, int threads, const std::function<void(std::int64_t, std::int64_t)>& work);

// The number of threads ForEachSlice runs for `threads` = 0.
int CoreCount();

}  // namespace kovex::odds
