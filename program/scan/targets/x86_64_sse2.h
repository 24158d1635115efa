// SSE2 on x86-64: four lanes a vector, 16 registers, two-operand code.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SSE2_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SSE2_H

#include "x86.h"

namespace {

struct target_sse2 {
  // 8 remainders and 4 accumulators; the quotients are memory operands.
  // Blocks as target_avx512's.
  static constexpr scan_layout layout = {4, 8, 1024, 64};
  static constexpr int vector_registers = 16;
  static constexpr std::size_t register_bytes = 16;
  static constexpr target::fold folds = target::fold::every_fourth;
  static constexpr int quotients_in_memory = 0;
  static constexpr bool tiers_up = false;
  static constexpr bool marks_step = true;

  template <class V> static bool any_sign(V v) {
    return target::x86_any_sign<register_bytes>(v);
  }
  template <class V> static void pin(V &v) {
    target::x86_pin<register_bytes>(v);
  }
};

} // namespace

#endif
