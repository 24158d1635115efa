// Plain registers where there are 31 general ones: AArch64, POWER, MIPS
// and RISC-V, two lanes to a register where it has 64 bits.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_GPR31_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_GPR31_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // 12 remainders, 12 quotients, the tree, the accumulator and the
  // counter, 27 registers, each remainder and quotient a word of two
  // lanes; on 32-bit MIPS 8 of one lane each, 19.
  static constexpr scan_layout layout =
      packs_lanes ? scan_layout{2, 12, 256, 0} : scan_layout{1, 8, 256, 0};
};

} // namespace

#endif
