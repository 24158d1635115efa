// The fast candidate scan, written once for any target.
//
// A scan from a start to n runs in three stages, each testing every one of
// its candidates by its exact remainder, in ascending order:
//
// 1. Below the point where the lanes take over (takeover.h), the
//    candidates are divided a vector of lanes at a time, in double
//    precision, which is exact for 32-bit operands (divide.h); a target of
//    one lane divides one at a time.
// 2. From there each lane carries one candidate and steps it on by the
//    total lane count L without a division (recurrence.h), in blocks
//    (blocks.h) that nearly all run the proven step alone (proven_step.h).
// 3. The last few candidates before n, fewer than L, are divided one by
//    one.
//
// Every candidate is computed and tested, in order, whatever the stage:
// the stages make a remainder cheaper, and skip none. Each variant's file
// includes this header and instantiates scan<> for its own target; the
// kernel has internal linkage throughout, so that no two variants can be
// merged by the linker.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_STAGES_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_STAGES_H

#include <algorithm>
#include <cstdint>

#include "blocks.h"
#include "divide.h"
#include "scan.h"
#include "takeover.h"

namespace {
namespace kernel {

template <class Target> struct Stages {
  static constexpr int kLanes = Recurrence<Target>::kLanes;
  static constexpr std::uint32_t kStride = Recurrence<Target>::kStride;
  static_assert(Target::register_bytes < sizeof(std::uint32_t) * kLanes ||
                    Target::vector_registers == 0 ||
                    Target::layout.vectors + 1 <= Target::vector_registers,
                "a vector target's registers hold its remainders and the "
                "accumulator");

  // The smallest d with from <= d < n that divides n, or n; needs
  // 1 <= from.
  static std::int32_t scan(std::int32_t n, std::int32_t from) {
    // Less than one stride to go leaves the lanes nothing to do; testing
    // from >= n first also keeps n - from from overflowing for negative n.
    if (from >= n || n - from < static_cast<std::int32_t>(kStride)) {
      return func_scan_exact(n, from, n);
    }
    const auto threshold =
        static_cast<std::int32_t>(lanes_take_over(n, kStride));
    std::int32_t d = from;
    if (d < threshold) {
      if constexpr (kLanes > 1) {
        d = Divide<Target>::scan(n, d, threshold);
      } else {
        d = func_scan_exact(n, d, threshold);
      }
      if (d < threshold) {
        return d;
      }
    }
    // Only whole iterations whose every candidate lies below n go to the
    // lanes; the remaining tail, shorter than the stride, is divided.
    const std::uint32_t iterations =
        static_cast<std::uint32_t>(n - d) / kStride;
    if (iterations > 0) {
      std::int32_t divisor = 0;
      if (run_lanes(n, d, iterations, divisor)) {
        return divisor;
      }
      d += static_cast<std::int32_t>(iterations * kStride);
    }
    return func_scan_exact(n, d, n);
  }

  // Blocks::run in one call, or in chunks for an engine that tiers up;
  // only the one that the target needs is instantiated.
  static bool run_lanes(std::int32_t n, std::int32_t first,
                        std::uint32_t iterations, std::int32_t &divisor) {
    if constexpr (Target::tiers_up) {
      return run_in_chunks(n, first, iterations, divisor);
    } else {
      return Blocks<Target>::run(n, first, iterations, divisor);
    }
  }

  // Blocks::run, in calls of a chunk of iterations each, for an engine
  // that compiles a function again, optimised, only for its next call:
  // one long call would run in baseline code to its end.
  static bool run_in_chunks(std::int32_t n, std::int32_t first,
                            std::uint32_t iterations, std::int32_t &divisor) {
    constexpr std::uint32_t kChunk = 1U << 16;
    while (iterations > 0) {
      const std::uint32_t chunk = std::min(iterations, kChunk);
      if (run_call(n, first, chunk, divisor)) {
        return true;
      }
      first += static_cast<std::int32_t>(chunk * kStride);
      iterations -= chunk;
    }
    return false;
  }

  // Kept out of line, so that each chunk is a call of its own.
  [[gnu::noinline]] static bool run_call(std::int32_t n, std::int32_t first,
                                         std::uint32_t iterations,
                                         std::int32_t &divisor) {
    return Blocks<Target>::run(n, first, iterations, divisor);
  }
};

// The scan built for Target, as a variant's file instantiates it.
template <class Target> std::int32_t scan(std::int32_t n, std::int32_t from) {
  return Stages<Target>::scan(n, from);
}

// The table's row of the variant built for Target: its scan and the layout
// that the tests and the benchmark read, both from the one type, so that
// a row cannot report one target's layout and run another's scan.
template <class Target>
constexpr scan_variant row(const char *name, bool (*supported)()) {
  return {name, supported, scan<Target>, Target::layout};
}

} // namespace kernel
} // namespace

#endif
