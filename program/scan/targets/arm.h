// What the Arm targets share: the pin of a NEON or SVE register ("w").
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_ARM_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_ARM_H

#include "common.h"

namespace {

namespace target {

// Keeps v in a register: a vector register where it fits one of
// RegisterBytes, a general one for a lane.
template <std::size_t RegisterBytes, class V> inline void arm_pin(V &v) {
  if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
    pin_general(v);
  } else if constexpr (sizeof(V) <= RegisterBytes) {
    asm volatile("" : "+w"(v));
  }
}

} // namespace target

} // namespace

#endif
