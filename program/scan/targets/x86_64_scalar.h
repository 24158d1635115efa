// Plain registers on x86-64: one lane, two-operand code.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // 15 general registers: 4 remainders, 4 quotients, 4 accumulators and
  // the counter. Eight vectors were measured slower: they do not fit.
  // Blocks as target_avx512's.
  static constexpr scan_layout layout = {1, 4, 1024, 64};
  static constexpr target::fold folds = target::fold::every_fourth;
};

} // namespace

#endif
