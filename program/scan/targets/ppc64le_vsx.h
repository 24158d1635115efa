// VSX on POWER8 and later: four lanes a vector, the 32 registers of its
// vector half.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_PPC64LE_VSX_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_PPC64LE_VSX_H

#include "common.h"

namespace {

struct target_vsx {
  // 8 remainders, 8 quotients, the tree and the accumulator.
  static constexpr scan_layout layout = {4, 8, 256, 0};
  static constexpr int vector_registers = 32;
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
      asm volatile("" : "+v"(v));
    }
  }
};

} // namespace

#endif
