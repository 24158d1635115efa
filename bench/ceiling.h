// The ceiling of each scan variant: a loop of only the instructions that a
// proven step cannot do without, the subtraction of the quotient from each
// remainder and its fold into the zero test, in the variant's shape (see
// ceiling_step.h). A variant's speed is judged as a fraction of it.
#ifndef DIVISORS_BENCH_CEILING_H
#define DIVISORS_BENCH_CEILING_H

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "scan.h"

struct ceiling_loop {
  // Runs the given number of steps, more than zero.
  void (*run)(std::uint64_t steps);
  // Candidates that one step stands for.
  int candidates_per_step;
};

// The ceiling of the variant at that place in the table: each is built
// from the variant's own row, so that every variant has one of its shape.
const ceiling_loop &ceiling_for(std::size_t index);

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
