// The z13 vector facility: four lanes a vector, 32 registers.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_S390X_VX_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_S390X_VX_H

#include "vector_v.h"

namespace {

struct target_vx : target::v_vector_unit<16, 32> {
  // 8 remainders, 8 quotients, the tree and the accumulator.
  static constexpr scan_layout layout = {4, 8, 256, 0};
};

} // namespace

#endif
