// The ceiling of each scan variant: a loop of only the instructions that a
// proven step cannot do without, the subtraction of the quotient from each
// remainder and its fold into the zero test, in the variant's shape: a
// chain for each of its vectors, each with a quotient of its own. A
// variant's speed is judged as a fraction of it.
#ifndef DIVISORS_BENCH_CEILING_H
#define DIVISORS_BENCH_CEILING_H

#include <chrono>
#include <cstdint>

#include "scan.h"

struct ceiling_loop {
  // Runs the given number of steps, more than zero.
  void (*run)(std::uint64_t steps);
  // Candidates that one step stands for.
  int candidates_per_step;
};

// The loop of a variant's shape, or nullptr where this build has none.
const ceiling_loop *ceiling_for(const func_scan_variant &variant);

// Seconds that the loop takes over n candidates, for a scan's rate to be set
// beside it.
inline double ceiling_seconds(const ceiling_loop &loop, std::int32_t n) {
  const auto steps = static_cast<std::uint64_t>(n / loop.candidates_per_step);
  const auto start = std::chrono::steady_clock::now();
  loop.run(steps);
  const std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - start;
  return took.count() * n /
         (static_cast<double>(steps) * loop.candidates_per_step);
}

#endif
