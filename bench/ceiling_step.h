// The ceiling of a variant: its own proven step, the loop that the codegen
// check holds to the ideal (only the subtraction of each quotient and the
// fold of each remainder into the zero test, with no spill), run on and
// on with nothing around it. A variant's speed is judged as a fraction of
// it, which leaves what the scan does besides: the proofs, the corrected
// blocks, the division below the lanes and the tail.
#ifndef DIVISORS_BENCH_CEILING_STEP_H
#define DIVISORS_BENCH_CEILING_STEP_H

#include <algorithm>
#include <cstdint>

#include "ceiling.h"
#include "kernel/proven_step.h"

namespace {

template <class V> struct ceiling_sink { static inline volatile V value; };

template <class Target> void ceiling_run(std::uint64_t steps) {
  using Step = kernel::ProvenStep<Target>;
  typename Step::State st{};
  // The values do not matter, a subtraction takes as long whatever it
  // subtracts; but the compiler must not know them, or it would fold the
  // step away.
  asm volatile("" : : "r"(&st) : "memory");
  typename Step::Vu marks = {};
  // In rounds of a 32-bit count, as the scan's blocks are.
  while (steps > 0) {
    const auto round =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(steps, 1U << 30));
    marks |= Step::run(st, round);
    steps -= round;
  }
  // What the loop made is kept, so that it is not dead: a WebAssembly
  // engine sees no asm, and would drop the whole loop.
  ceiling_sink<typename Step::Vu>::value = marks;
}

template <class Target> constexpr ceiling_loop ceiling_of() {
  return {ceiling_run<Target>, scan_stride(Target::layout)};
}

} // namespace

#endif
