// The plain divisor listing that the fast scan is measured against: one
// remainder per candidate, nothing else.
#ifndef DIVISORS_BENCH_PLAIN_H
#define DIVISORS_BENCH_PLAIN_H

#include <cstdint>

// Calls emit with every proper divisor of n, ascending.
template <class Emit> void plain_divisors(std::int32_t n, Emit emit) {
  for (std::int32_t d = 1; d < n; ++d) {
    if (n % d == 0) {
      emit(d);
    }
  }
}

#endif
