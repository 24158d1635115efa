// SSE2 on i386: four lanes a vector, 8 registers, two-operand code.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_I386_SSE2_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_I386_SSE2_H

#include "x86.h"

namespace {

struct target_sse2 : target::x86_vector_unit<16, 8> {
  // 4 remainders and 4 accumulators; the quotients are memory operands.
  static constexpr scan_layout layout = {4, 4, 256, 0};
  static constexpr target::fold folds = target::fold::every_fourth;
  // Every one through the address where clang would spill remainders
  // instead (common.h).
  static constexpr int quotients_in_memory =
      target::kClangSpillsSse2Remainders ? layout.vectors : 0;
};

} // namespace

#endif
