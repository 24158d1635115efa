// WebAssembly's SIMD128: four lanes a vector, in an engine that maps them
// onto the host's registers and compiles each function again, optimised,
// for its next call.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_WASM_SIMD128_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_WASM_SIMD128_H

#include "common.h"

namespace {

struct target_simd128 : target::vector_unit<16, 16> {
  // Sixteen registers where the host is x86-64, the fewest among its
  // hosts: 4 remainders, 4 quotients, the tree's temporaries and the
  // accumulator. Under Node 20 on a Zen 5, four vectors reached 0.95 to
  // 0.98 of the ceiling and eight 0.55 to 0.66, V8 spilling them; blocks
  // of 512 or 1024 steps, short or not, changed nothing. WebAssembly has
  // no code labels: the codegen check finds the loop by its shape.
  static constexpr scan_layout layout = {4, 4, 256, 0};
  static constexpr bool tiers_up = true;
  static constexpr bool marks_step = false;

  // A vector in one of the engine's locals.
  template <class V> static void pin(V &v) {
    if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
      target::pin_general(v);
    } else {
      asm volatile("" : "+r"(v));
    }
  }
};

} // namespace

#endif
