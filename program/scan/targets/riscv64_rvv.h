// The RISC-V vector extension 1.0, built for one vector length (VLEN 128
// or 256 bits), 32 registers. Code built for one length computes wrong
// lanes at another, so each variant runs only where the system reports
// exactly its length (cpu_riscv64.cpp). clang 19 makes RVV code of the
// kernel's plain vectors where -mrvv-vector-bits fixes the length, a
// vector to a register, and one OR reduction of the portable sign test;
// GCC 12 makes none.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_RISCV64_RVV_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_RISCV64_RVV_H

#include "common.h"

namespace {
namespace target {

template <int Bits> struct rvv : vector_unit<Bits / 8, 32> {
  // 8 remainders, 8 quotients, the tree and the accumulator.
  static constexpr scan_layout layout = {Bits / 32, 8, 256, 0};
  // vdivu divides the lanes exactly. The conversions of the division in
  // double precision truncate with vfncvt.rtz, which qemu-riscv64 7.2
  // cannot translate (an assertion in decode_save_opc ends it).
  static constexpr bool divides_integers = true;

  // clang 19 cannot give a vector of fixed length a vector register in an
  // asm statement ("couldn't allocate output register for constraint
  // 'vr'"), so vectors are left alone; the codegen check shows that the
  // proven step keeps its shape without them.
  template <class V> static void pin(V &v) {
    if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
      pin_general(v);
    }
  }
};

} // namespace target

struct target_rvv256 : target::rvv<256> {};
struct target_rvv128 : target::rvv<128> {};

} // namespace

#endif
