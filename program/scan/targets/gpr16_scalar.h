// Plain registers where there are about 16 general ones: 32-bit Arm (13
// for the loop), z/Architecture (16, some of them the system's), and any
// processor that the table does not list.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_GPR16_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_GPR16_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // 4 remainders, 4 quotients, the tree, the accumulator and the counter.
  static constexpr scan_layout layout = {1, 4, 256, 0};
};

} // namespace

#endif
