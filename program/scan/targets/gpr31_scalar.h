// Plain registers where there are 31 general ones: AArch64, POWER, MIPS
// and RISC-V.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_GPR31_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_GPR31_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // 8 remainders, 8 quotients, the tree, the accumulator and the counter.
  static constexpr scan_layout layout = {1, 8, 256, 0};
};

} // namespace

#endif
