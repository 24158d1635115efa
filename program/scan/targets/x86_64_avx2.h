// AVX2 on x86-64: eight lanes a vector, 16 registers.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_AVX2_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_AVX2_H

#include "x86.h"

namespace {

struct target_avx2 : target::x86_vector_unit<32, 16> {
  // 8 remainders, the tree's temporary and the accumulator; most
  // quotients are memory operands. Eight vectors rather than four: on a
  // Zen 5, which does four 256-bit operations a cycle, four reached 0.68
  // of the ceiling and eight 0.93; on a Zen 1, which does two, 0.99 and
  // 0.92.
  static constexpr scan_layout layout = {8, 8, target::x86_64_block,
                                         target::x86_64_short_block};
  // Half of them where clang would spill remainders instead (common.h):
  // given half this way, clang 14 reads all of them from memory, half
  // through the address and half from stack slots of its own, and stores
  // nothing. GCC 12 reads them from memory by itself.
  static constexpr int quotients_in_memory =
      target::kClangSpillsRemainders ? layout.vectors / 2 : 0;
};

} // namespace

#endif
