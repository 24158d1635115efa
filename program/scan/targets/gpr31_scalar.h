// Plain registers where there are 31 general ones: AArch64, POWER, MIPS
// and RISC-V, two lanes to a register where it has 64 bits.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_GPR31_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_GPR31_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // Where a register has 64 bits, 11 remainders and 11 quotients, each a
  // word of two lanes, the tree, the accumulator and the counter: 25
  // registers. With 12 words (27), clang 19 kept a quotient of riscv64's
  // step in memory, one read a step; with 13, two. On 32-bit MIPS, 8
  // remainders and 8 quotients of one lane each.
  static constexpr scan_layout layout =
      packs_lanes ? scan_layout{2, 11, 256, 0} : scan_layout{1, 8, 256, 0};
};

} // namespace

#endif
