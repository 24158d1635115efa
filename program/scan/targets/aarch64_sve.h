// SVE on AArch64, built for one vector length: 256 bits (Neoverse V1, the
// Graviton3 class) or 512 (A64FX), 32 registers. Code built for one length
// computes wrong lanes at another, so each variant runs only where the
// system reports exactly its length (cpu_aarch64.cpp).
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_AARCH64_SVE_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_AARCH64_SVE_H

#include <arm_sve.h>

#include <cstring>

#include "arm.h"

namespace {
namespace target {

// The facts of both lengths. GCC 12 makes SVE code of the kernel's plain
// vectors where -msve-vector-bits fixes the length; only the sign test
// needs SVE's own types, which the length fixes in turn.
template <int Bits> struct sve : arm_vector_unit<Bits / 8, 32> {
  static constexpr std::size_t register_bytes = Bits / 8;
  // 8 remainders, 8 quotients, the tree and the accumulator.
  static constexpr scan_layout layout = {Bits / 32, 8, 256, 0};

  // One compare into a predicate, and its test.
  template <class V> static bool any_sign(V v) {
    if constexpr (sizeof(V) == register_bytes) {
      // NOLINTNEXTLINE(modernize-use-using)
      typedef svint32_t Fixed __attribute__((arm_sve_vector_bits(Bits)));
      Fixed s;
      std::memcpy(&s, &v, sizeof(V));
      return svptest_any(svptrue_b32(), svcmplt(svptrue_b32(), s, 0));
    } else {
      return any_sign_portable(v);
    }
  }
};

} // namespace target

struct target_sve256 : target::sve<256> {};
struct target_sve512 : target::sve<512> {};

} // namespace

#endif
