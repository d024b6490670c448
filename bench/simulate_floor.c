/* The floor of kovex simulate's engine, for bench/simulate: the least a
 * Monte Carlo run can do per path-year. The same draws as the engine (each
 * path's SplitMix64 stream from the seed and the path's number, blocks of
 * consecutive table years wrapping round), and the same compounding in
 * plain doubles: the savings grow and take the yearly amount to the
 * retirement year, then each year's need, risen with the year's inflation,
 * is drawn and the rest grows, until the need cannot be paid. Nothing is
 * stored, rounded or kept for percentiles. */
#include "simulate_floor.h"

static uint64_t next(uint64_t* state) {
  uint64_t z = (*state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

long floor_paths(const struct floor_table* t, long paths, int length, int block, uint64_t seed,
                 const struct floor_household* h) {
  long lasting = 0;
  for (long p = 0; p < paths; ++p) {
    uint64_t mixed = seed ^ ((uint64_t)p * 0xd1b54a32d192ed03ULL);
    uint64_t state = next(&mixed);
    double savings = h->savings;
    double need = h->need;
    int lasts = 1;
    for (int k = 0; k < length && lasts;) {
      int year = (int)(((unsigned __int128)next(&state) * (unsigned)t->years) >> 64);
      for (int b = 0; b < block && k < length; ++b, ++k) {
        if (k < h->saving_years) {
          savings = savings * t->growth[year] + h->yearly;
        } else {
          need *= t->prices[year];
          if (need > savings) {
            lasts = 0;
            break;
          }
          savings = (savings - need) * t->growth[year];
        }
        if (++year == t->years) year = 0;
      }
    }
    lasting += lasts;
  }
  return lasting;
}
