// VSX on POWER8 and later: four lanes a vector, the 32 registers of its
// vector half.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_PPC64LE_VSX_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_PPC64LE_VSX_H

#include "vector_v.h"

namespace {

struct target_vsx : target::v_vector_unit<16, 32> {
  // 8 remainders, 8 quotients, the tree and the accumulator.
  static constexpr scan_layout layout = {4, 8, 256, 0};
};

} // namespace

#endif
