/* The floor loop of bench/simulate (simulate_floor.c). */
#ifndef KOVEX_BENCH_SIMULATE_FLOOR_H
#define KOVEX_BENCH_SIMULATE_FLOOR_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct floor_table {
  const double* growth; /* factor of each table year: 1 + return / 100 */
  const double* prices; /* 1 + inflation / 100 */
  int years;
};

struct floor_household {
  double savings; /* now */
  double yearly;  /* added each saving year */
  double need;    /* yearly, today */
  int saving_years;
};

/* The paths that last, of `paths` paths of `length` years. */
long floor_paths(const struct floor_table* t, long paths, int length, int block, uint64_t seed,
                 const struct floor_household* h);

#ifdef __cplusplus
}
#endif

#endif
