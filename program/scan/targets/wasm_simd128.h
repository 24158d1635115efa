// WebAssembly's SIMD128: four lanes a vector, in an engine that maps them
// onto the host's registers and compiles each function again, optimised,
// for its next call.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_WASM_SIMD128_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_WASM_SIMD128_H

#include "common.h"

namespace {

struct target_simd128 : target::vector_unit<16, 16> {
  // Sixteen registers where the host is x86-64, the fewest among its
  // hosts: 4 remainders, 4 quotients and 4 accumulators. Under Node 20 on
  // a Zen 5, four vectors reached 0.95 to 0.98 of the ceiling and eight
  // 0.55 to 0.66, V8 spilling them; blocks of 512 or 1024 steps, short or
  // not, changed nothing. WebAssembly has no code labels: the codegen
  // check finds the loop by its shape.
  static constexpr scan_layout layout = {4, 4, 256, 0};
  static constexpr bool tiers_up = true;
  static constexpr bool marks_step = false;
  // An accumulator a vector, each taking its vector's ORs and nothing
  // else, so that no compiler can chain more than one OR a step onto one
  // of them, pinned or not. With the tree, only the pins kept the step's
  // ORs off its accumulator, and clang 19 cannot pin a vector (below):
  // unpinned, it chained all eight ORs of the loop, unrolled twice, onto
  // the accumulator, and the runner took 0.29 s for 2147483647 against
  // 0.15 s under Node 20 on a Zen 5. The four scan it in 0.082 s under
  // Node 18 and 20, built by clang 14 or 19, where clang 14's pinned tree
  // took 0.084 to 0.087 s (divisors-wasm-bench, best of 5).
  static constexpr target::fold folds = target::fold::every_fourth;

  // A lane in one of the engine's locals. A vector is left alone: clang 19
  // fails on any vector that an asm statement takes ("Do not know how to
  // split this operator's operand!", LLVM 19's WebAssembly backend), and
  // with an accumulator a vector there is nothing to keep apart.
  template <class V> static void pin(V &v) { target::pin_general(v); }
};

} // namespace

#endif
