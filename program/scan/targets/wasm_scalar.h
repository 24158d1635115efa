// Plain values in WebAssembly: one lane, in an engine that compiles each
// function again, optimised, for its next call.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_WASM_SCALAR_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_WASM_SCALAR_H

#include "common.h"

namespace {

struct target_scalar : target::general_registers {
  // The engine's general registers, of which V8 keeps several of x86-64's
  // fifteen for itself: 2 remainders, 2 quotients, the accumulator and the
  // counter. With four, V8 kept a remainder and a quotient on the stack.
  static constexpr scan_layout layout = {1, 2, 256, 0};
  static constexpr bool tiers_up = true;
  static constexpr bool marks_step = false;
};

} // namespace

#endif
