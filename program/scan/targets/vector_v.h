// What x86, POWER and z share: the pin of a vector register ("v").
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_VECTOR_V_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_VECTOR_V_H

#include "common.h"

namespace {
namespace target {

// A vector register of x86, VSX or z's vector facility.
struct v_register {
  template <class V> static void pin(V &v) { asm volatile("" : "+v"(v)); }
};

// A vector target of RegisterBytes a register, on those architectures.
template <std::size_t RegisterBytes, int Registers>
using v_vector_unit = pinned_vector_unit<RegisterBytes, Registers, v_register>;

} // namespace target
} // namespace

#endif
