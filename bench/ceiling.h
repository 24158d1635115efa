// The ceiling of each scan variant: a loop of only the instructions that a
// proven step cannot do without, the subtraction of the quotient from each
// remainder and its fold into the zero test, in the variant's shape: a
// chain for each of its vectors, each with a quotient of its own. A
// variant's speed is judged as a fraction of it.
#ifndef DIVISORS_BENCH_CEILING_H
#define DIVISORS_BENCH_CEILING_H

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "scan.h"

struct ceiling_loop {
  // Runs the given number of steps, more than zero.
  void (*run)(std::uint64_t steps);
  // Candidates that one step stands for.
  int candidates_per_step;
};

// The loop of a variant's shape, or nullptr where this build has none.
const ceiling_loop *ceiling_for(const func_scan_variant &variant);

// The loop of each variant's shape, by the variant's place in the table;
// if one has none, as when a layout changed and its ceiling was not
// written again, says which on standard error and ends the program with
// status 1: a figure without its ceiling would go unnoticed.
inline std::vector<const ceiling_loop *> ceilings_or_exit() {
  std::size_t count = 0;
  const func_scan_variant *variants = func_scan_variants(&count);
  std::vector<const ceiling_loop *> loops;
  for (std::size_t v = 0; v < count; ++v) {
    loops.push_back(ceiling_for(variants[v]));
    if (loops.back() == nullptr) {
      std::fprintf(stderr,
                   "benchmark: the %s variant, %d lanes by %d vectors, has no "
                   "ceiling of its shape\n",
                   variants[v].name, variants[v].layout.lanes,
                   variants[v].layout.vectors);
      std::exit(1);
    }
  }
  return loops;
}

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
