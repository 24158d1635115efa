// What the x86 targets share: the sign test that gathers the lanes' sign
// bits in one instruction, and the pin of a vector register.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_X86_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_X86_H

#include <immintrin.h>

#include "vector_v.h"

namespace {
namespace target {

// Whether any lane of v has its sign bit set, for the vector sizes up to
// RegisterBytes, the widest that the target's instructions hold.
template <std::size_t RegisterBytes, class V> inline bool x86_any_sign(V v) {
  if constexpr (RegisterBytes >= 64 && sizeof(V) == 64) {
    return _mm512_test_epi32_mask(reinterpret_cast<__m512i>(v),
                                  _mm512_set1_epi32(INT32_MIN)) != 0;
  } else if constexpr (RegisterBytes >= 32 && sizeof(V) == 32) {
    return _mm256_movemask_ps(reinterpret_cast<__m256>(v)) != 0;
  } else if constexpr (RegisterBytes >= 16 && sizeof(V) == 16) {
    return _mm_movemask_ps(reinterpret_cast<__m128>(v)) != 0;
  } else {
    return any_sign_portable(v);
  }
}

// An x86 vector target: a vector unit with x86's sign test and pin.
template <std::size_t RegisterBytes, int Registers>
struct x86_vector_unit : v_vector_unit<RegisterBytes, Registers> {
  template <class V> static bool any_sign(V v) {
    return x86_any_sign<RegisterBytes>(v);
  }
};

} // namespace target
} // namespace

#endif
