// Plain registers where there are about 16 general ones: 32-bit Arm (13
// for the loop), z/Architecture (16, some of them the system's), and any
// processor that the table does not list; two lanes to a register where
// it has 64 bits.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_GPR16_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_GPR16_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // 4 remainders, 4 quotients, the tree, the accumulator and the counter,
  // each remainder and quotient of two lanes where the register has 64
  // bits, else of one. With 5 words, GCC 12 spilled s390x's step (24
  // stores a step in the codegen check's table).
  static constexpr scan_layout layout =
      packs_lanes ? scan_layout{2, 4, 256, 0} : scan_layout{1, 4, 256, 0};
};

} // namespace

#endif
