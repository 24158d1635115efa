// SSE2 on x86-64: four lanes a vector, 16 registers, two-operand code,
// and lanes in general registers beside them.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SSE2_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SSE2_H

#include "x86.h"

namespace {

struct target_sse2 : target::x86_vector_unit<16, 16> {
  // 8 remainders and 4 accumulators; the quotients are memory operands.
  // Beside them, 12 lanes in general registers, two to each, which the
  // integer ALUs step while the vector pipes take the vectors: 6
  // remainders, 6 quotients, 2 accumulators and the counter, all 15. On a
  // Zen 5 (family 26 model 2), for 2147483647, 1.37 times as many
  // candidates a second as without them, 1.28 with 10 lanes; AVX2 gained
  // at most 1.10 from 8 and lost from 10, AVX-512 lost from 8 and gained
  // 1.04 from 10 (doc/performance.md).
  static constexpr scan_layout layout = {4, 8, target::x86_64_block,
                                         target::x86_64_short_block, 12};
  static constexpr target::fold folds = target::fold::every_fourth;
  // Every one through the address where clang would spill remainders
  // instead (common.h).
  static constexpr int quotients_in_memory =
      target::kClangSpillsSse2Remainders ? layout.vectors : 0;
};

} // namespace

#endif
