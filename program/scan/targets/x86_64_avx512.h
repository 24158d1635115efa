// AVX-512 on x86-64: sixteen lanes a vector, 32 registers.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_AVX512_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_AVX512_H

#include "x86.h"

namespace {

struct target_avx512 : target::x86_vector_unit<64, 32> {
  // 8 remainders, 8 quotients and 4 accumulators. Blocks of 1024 steps
  // with a short block of 64: on a Zen 5 this variant reached 0.90 of its
  // ceiling for 2147483647 with blocks of 256 steps and none short, and
  // 0.95 with these, the proof and the loop's exit between blocks
  // weighing a quarter as much; the other x86-64 variants gained 0.01 to
  // 0.05 from the same blocks.
  static constexpr scan_layout layout = {16, 8, target::x86_64_block,
                                         target::x86_64_short_block};
  // vpternlogd, which GCC 12 and clang 14 both make of a | b | c.
  static constexpr target::fold folds = target::fold::pairs_of_three;

  // The accumulator a ORed with b and c by the intrinsic, whose first
  // operand is the instruction's destination. Of a | b | c, GCC 16.2
  // makes the same vpternlogd but has it write a spare register, copied
  // from b before and into a after: 22 instructions a proven step rather
  // than 14, and on a Zen 5 159 to 163 G candidates/s for 2147483647
  // rather than 173 to 174. GCC 12 and 14 and clang 14, 19 and 21 emit 14
  // either way.
  template <class V> static V or_of_three(V a, V b, V c) {
    static_assert(sizeof(V) == sizeof(__m512i), "a whole register");
    return reinterpret_cast<V>(_mm512_ternarylogic_epi32(
        reinterpret_cast<__m512i>(a), reinterpret_cast<__m512i>(b),
        reinterpret_cast<__m512i>(c), 0xfe));
  }
};

} // namespace

#endif
