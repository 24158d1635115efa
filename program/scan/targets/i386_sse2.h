// SSE2 on i386: four lanes a vector, 8 registers, two-operand code.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_I386_SSE2_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_I386_SSE2_H

#include "x86.h"

namespace {

struct target_sse2 {
  // 4 remainders and 4 accumulators; the quotients are memory operands.
  static constexpr scan_layout layout = {4, 4, 256, 0};
  static constexpr int vector_registers = 8;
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
