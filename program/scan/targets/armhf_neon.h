// NEON on 32-bit Arm: four lanes a vector, 16 quadword registers.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_ARMHF_NEON_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_ARMHF_NEON_H

#include "arm.h"

namespace {

struct target_neon : target::arm_vector_unit<16, 16> {
  // 4 remainders, 4 quotients, the tree's temporaries and the
  // accumulator.
  static constexpr scan_layout layout = {4, 4, 256, 0};
};

} // namespace

#endif
