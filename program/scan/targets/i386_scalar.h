// Plain registers on i386: one lane, two-operand code.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_I386_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_I386_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // 7 general registers: 2 remainders, 2 quotients, 2 accumulators and the
  // counter, which counts down to zero and needs no limit beside it.
  static constexpr scan_layout layout = {1, 2, 256, 0};
  static constexpr target::fold folds = target::fold::every_fourth;
};

} // namespace

#endif
