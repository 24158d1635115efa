// What x86, POWER and z share: the pin of a vector register ("v").
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_VECTOR_V_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_VECTOR_V_H

#include "common.h"

namespace {

namespace target {

// Keeps v in a register: a vector register where it fits one of
// RegisterBytes, a general one for a lane.
template <std::size_t RegisterBytes, class V> inline void v_pin(V &v) {
  if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
    pin_general(v);
  } else if constexpr (sizeof(V) <= RegisterBytes) {
    asm volatile("" : "+v"(v));
  }
}

} // namespace target

} // namespace

#endif
