// NEON on 32-bit Arm: four lanes a vector, 16 quadword registers.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_ARMHF_NEON_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_ARMHF_NEON_H

#include "common.h"

namespace {

struct target_neon {
  // 4 remainders, 4 quotients, the tree's temporaries and the
  // accumulator.
  static constexpr scan_layout layout = {4, 4, 256, 0};
  static constexpr int vector_registers = 16;
  static constexpr std::size_t register_bytes = 16;
  static constexpr target::fold folds = target::fold::tree;
  static constexpr int quotients_in_memory = 0;
  static constexpr bool tiers_up = false;
  static constexpr bool marks_step = true;

  template <class V> static bool any_sign(V v) {
    return target::any_sign_portable(v);
  }
  template <class V> static void pin(V &v) {
    if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
      target::pin_general(v);
    } else if constexpr (sizeof(V) <= register_bytes) {
      asm volatile("" : "+w"(v));
    }
  }
};

} // namespace

#endif
