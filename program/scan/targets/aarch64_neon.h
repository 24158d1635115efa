// NEON on AArch64: four lanes a vector, 32 registers.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_AARCH64_NEON_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_AARCH64_NEON_H

#include "arm.h"

namespace {

struct target_neon : target::arm_vector_unit<16, 32> {
  // 8 remainders, 8 quotients, the tree and the accumulator.
  static constexpr scan_layout layout = {4, 8, 256, 0};
};

} // namespace

#endif
