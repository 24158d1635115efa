// SSE2 on x86-64: four lanes a vector, 16 registers, two-operand code.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SSE2_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SSE2_H

#include "x86.h"

namespace {

struct target_sse2 : target::x86_vector_unit<16, 16> {
  // 8 remainders and 4 accumulators; the quotients are memory operands.
  // Blocks as target_avx512's.
  static constexpr scan_layout layout = {4, 8, 1024, 64};
  static constexpr target::fold folds = target::fold::every_fourth;
  // Every one through the address where clang would spill remainders
  // instead (common.h).
  static constexpr int quotients_in_memory =
      target::kClangSpillsSse2Remainders ? layout.vectors : 0;
};

} // namespace

#endif
