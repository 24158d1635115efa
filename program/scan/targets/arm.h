// What the Arm targets share: the pin of a NEON or SVE register ("w").
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_ARM_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_ARM_H

#include "common.h"

namespace {
namespace target {

// A NEON or SVE register.
struct arm_register {
  template <class V> static void pin(V &v) { asm volatile("" : "+w"(v)); }
};

// An Arm vector target of RegisterBytes a register.
template <std::size_t RegisterBytes, int Registers>
using arm_vector_unit =
    pinned_vector_unit<RegisterBytes, Registers, arm_register>;

} // namespace target
} // namespace

#endif
