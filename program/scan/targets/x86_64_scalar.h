// Plain registers on x86-64: two lanes to a 64-bit register, two-operand
// code.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // 15 general registers, every one: 5 remainders, 5 quotients, 4
  // accumulators and the counter, each remainder and quotient a word of
  // two lanes. On a Zen 5 (family 26 model 2), for 2147483647, 5 words
  // reached 18.3 G candidates/s, 4 words 16.1, and 6, with two quotients
  // read from memory, 13.1.
  static constexpr scan_layout layout = {2, 5, target::x86_64_block,
                                         target::x86_64_short_block};
  static constexpr target::fold folds = target::fold::every_fourth;
  static_assert(packs_lanes, "x86-64's general registers hold two lanes");
};

} // namespace

#endif
