// The proven step: the loop that runs nearly every candidate, and so the
// one whose emitted code the codegen check holds against its ideal.
//
// In a proven block no remainder can go below zero (blocks.h proves it
// before the block starts), so a step is the subtraction of each quotient
// times the stride and the fold of each remainder into the zero test,
// nothing else: no correction, no candidate stepped.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_PROVEN_STEP_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_PROVEN_STEP_H

#include <cstdint>

#include "lanes.h"
#include "recurrence.h"
#include "targets/common.h"

namespace {
namespace kernel {

// Returns v through an address that the compiler cannot see through, so
// that what it points to is read from memory at every use: x86 subtracts
// straight from memory.
template <class V> inline const V *from_memory(const V *v) {
  asm volatile("" : "+r"(v));
  return v;
}

template <class Target> struct ProvenStep {
  using R = Recurrence<Target>;
  using Vu = typename R::Vu;
  using State = typename R::State;
  static constexpr int kVectors = R::kVectors;
  static constexpr target::fold kFolds = Target::folds;
  static constexpr int kQuotientsInMemory = Target::quotients_in_memory;
  static_assert(kQuotientsInMemory >= 0 && kQuotientsInMemory <= kVectors,
                "a quotient vector is in memory or in a register");
  static_assert(kFolds != target::fold::pairs_of_three || kVectors % 8 == 0,
                "four accumulators of pairs take eight vectors at a time");

  // The ORs that fold one step's vectors, for the codegen check.
  static constexpr int kFoldsPerStep =
      kFolds == target::fold::pairs_of_three ? kVectors / 2 : kVectors;

  // Runs steps proven steps, at least one, and returns the OR of every
  // remainder minus one that they tested: its sign bits mark a zero
  // remainder. The quotients do not change; the candidates move on by the
  // steps' length at the end, here rather than in the caller: there GCC 12
  // spilled a remainder of i386's SSE2 step, one store and one read more a
  // step in the codegen check's table.
  //
  // Each remainder is folded into the zero test once a step. With the tree,
  // no accumulator carries more than one operation from step to step. With
  // four accumulators each takes every fourth vector (or pair): two ORs a
  // step for eight vectors, half of the four cycles that a step's sixteen
  // operations take on a four-pipe core. The pins stop the compiler from
  // re-associating the folds, which would chain more operations onto an
  // accumulator or add ORs.
  static Vu run(State &st, std::uint32_t steps) {
    Vu rem[kVectors];
    Vu quot[kVectors];
    for (int j = 0; j < kVectors; ++j) {
      rem[j] = st.rem_minus_one[j];
      quot[j] = st.quot_stride[j];
    }
    Vu marks = {};
    if constexpr (kFolds == target::fold::tree) {
      for (std::uint32_t k = steps; k != 0; --k) {
        mark();
        // A chain in the source, which the compiler may lay out as it likes:
        // with a balanced tree, GCC 12 ordered 64-bit POWER's scalar step so
        // that it spilled remainders to floating-point registers (12 more
        // instructions a step in the codegen check's table).
        Vu step_marks = rem[0];
        for (int j = 1; j < kVectors; ++j) {
          step_marks |= rem[j];
        }
        Target::pin(step_marks);
        marks |= step_marks;
        Target::pin(marks);
        subtract(rem, quot);
      }
    } else {
      // Plain locals rather than an array, which the pins would keep in
      // memory.
      Vu a0 = {};
      Vu a1 = {};
      Vu a2 = {};
      Vu a3 = {};
      for (std::uint32_t k = steps; k != 0; --k) {
        mark();
        fold_every_fourth<0>(a0, rem);
        fold_every_fourth<1>(a1, rem);
        fold_every_fourth<2>(a2, rem);
        fold_every_fourth<3>(a3, rem);
        subtract(rem, quot);
      }
      marks = (a0 | a1) | (a2 | a3);
    }
    for (int j = 0; j < kVectors; ++j) {
      st.rem_minus_one[j] = rem[j];
      st.candidate[j] += steps * R::kStride;
    }
    return marks;
  }

  // One step of the remainders. Where the target reads quotients from
  // memory, the last kQuotientsInMemory come through from_memory.
  static void subtract(Vu (&rem)[kVectors], const Vu (&quot)[kVectors]) {
    if constexpr (kQuotientsInMemory > 0) {
      const Vu *q = from_memory(quot);
      for (int j = 0; j < kVectors; ++j) {
        rem[j] -= j < kVectors - kQuotientsInMemory ? quot[j] : q[j];
      }
    } else {
      for (int j = 0; j < kVectors; ++j) {
        rem[j] -= quot[j];
      }
    }
  }

  // Folds every fourth part of a step's vectors, from part First on, into
  // acc, one instruction to a part and pinned after each. A part is a pair
  // of vectors where a three-input OR is one instruction, else one vector.
  template <int First>
  static void fold_every_fourth(Vu &acc, const Vu (&v)[kVectors]) {
    if constexpr (kFolds == target::fold::pairs_of_three) {
      for (int i = First; i < kVectors / 2; i += 4) {
        acc = Target::or_of_three(acc, v[2 * i], v[2 * i + 1]);
        Target::pin(acc);
      }
    } else {
      for (int i = First; i < kVectors; i += 4) {
        acc |= v[i];
        Target::pin(acc);
      }
    }
  }

  // Names the loop around it in the emitted code with a symbol of its own,
  // divisors_proven_step_<vectors>_<folds>_<n>, which the codegen check
  // looks for. It emits no instruction. A target without code labels
  // (WebAssembly, whose engine compiles the loop again) has the check
  // find the loop by its shape.
  static void mark() {
    if constexpr (Target::marks_step) {
      asm volatile("divisors_proven_step_%c0_%c1_%=:"
                   :
                   : "i"(kVectors), "i"(kFoldsPerStep));
    }
  }
};

} // namespace kernel
} // namespace

#endif
