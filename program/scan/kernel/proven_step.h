// The proven step: the loop that runs nearly every candidate, and so the
// one whose emitted code the codegen check holds against its ideal.
//
// In a proven block no remainder can go below zero (blocks.h proves it
// before the block starts), so a step is the subtraction of each quotient
// times the stride and the fold of each remainder into the zero test,
// nothing else: no correction, no candidate stepped.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_PROVEN_STEP_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_PROVEN_STEP_H

#include <cassert>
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

// Two lanes to a 64-bit word, where the target packs them
// (Target::packs_lanes): lane 2i of a vector, candidate d, in the low half
// and lane 2i + 1, candidate d + 1, in the high half, whatever the byte
// order. One 64-bit subtraction then steps both exactly, as long as the
// low half never goes below zero, which would borrow from the high half.
// In a proven block it cannot. The proof (blocks.h) gives each lane
// r >= B * q * L for its own r and q. Were the low lane's quotient larger
// than the high lane's, n < q * (d + 1) and its remainder n - q * d would
// be below q, and so below that bound: the two lanes have the same q, and
// the low lane's remainder is the high lane's plus q. After all B
// subtractions of q * L, the block's last included, the low half holds at
// least (r + q) - 1 - B * q * L >= q - 1 >= 0, r the high lane's. So every
// value that the step tests, and the one that it leaves, is each lane's
// exact remainder minus one, and bits 31 and 63 of a word's OR are its
// lanes' sign bits, which the zero test reads.
template <class Vu, bool Packed> struct Words {
  // One lane to a word where the target does not pack them: the vector.
  static constexpr int kPerVector = 1;
  using Word = Vu;
  static Word word(const Vu &v, int /*k*/) { return v; }
  static void unpack(Vu &v, int /*k*/, Word w) { v = w; }
};
template <class Vu> struct Words<Vu, true> {
  static constexpr int kPerVector =
      static_cast<int>(sizeof(Vu) / sizeof(std::uint64_t));
  static_assert(sizeof(Vu) % sizeof(std::uint64_t) == 0,
                "packed lanes fill whole words");
  using Word = std::uint64_t;
  static Word word(const Vu &v, int k) {
    return std::uint64_t{v[2 * k]} | std::uint64_t{v[2 * k + 1]} << 32;
  }
  static void unpack(Vu &v, int k, Word w) {
    v[2 * k] = static_cast<std::uint32_t>(w);
    v[2 * k + 1] = static_cast<std::uint32_t>(w >> 32);
  }
};

template <class Target> struct ProvenStep {
  using R = Recurrence<Target>;
  using Vu = typename R::Vu;
  using State = typename R::State;
  using W = Words<Vu, Target::packs_lanes>;
  using Word = typename W::Word;
  // A step's words: its vectors, or where the lanes are packed, the 64-bit
  // words that hold them. Each takes one subtraction and one fold.
  static constexpr int kWords = R::kVectors * W::kPerVector;
  // The words of two lanes beside the vectors, in general registers,
  // packed as a scalar target's (Words above), each folded into one of two
  // accumulators of their own.
  static constexpr int kBesideWords = R::kBesideWords;
  static_assert(kBesideWords == 0 ||
                    target::kGeneralRegisterBytes == sizeof(std::uint64_t),
                "lanes beside the vectors take 64-bit general registers");
  using Beside = Words<typename R::Vb, true>;
  using BesideWords = std::uint64_t[R::kBesideSlots];
  static constexpr target::fold kFolds = Target::folds;
  static constexpr int kQuotientsInMemory = Target::quotients_in_memory;
  static_assert(kQuotientsInMemory >= 0 && kQuotientsInMemory <= kWords,
                "a quotient word is in memory or in a register");
  static_assert(kFolds != target::fold::pairs_of_three || kWords % 8 == 0,
                "four accumulators of pairs take eight vectors at a time");

  // The ORs that fold one step's words, for the codegen check.
  static constexpr int kFoldsPerStep =
      kFolds == target::fold::pairs_of_three ? kWords / 2 : kWords;
  // The bits of a step's subtraction in a general register, for the
  // codegen check: 64 where the lanes are packed, beside the vectors or
  // not.
  static constexpr int kWordBits =
      Target::packs_lanes || kBesideWords > 0 ? 64 : 32;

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
    Word rem[kWords];
    Word quot[kWords];
    for (int j = 0; j < R::kVectors; ++j) {
      for (int k = 0; k < W::kPerVector; ++k) {
        rem[j * W::kPerVector + k] = W::word(st.rem_minus_one[j], k);
        quot[j * W::kPerVector + k] = W::word(st.quot_stride[j], k);
        // Pinned where packed: clang 19 for riscv64 otherwise negated the
        // packed quotients ahead of the loop and added them, and with 8
        // words kept 7 remainders in memory (7 stores a step in the
        // codegen check's table).
        if constexpr (Target::packs_lanes) {
          Target::pin(quot[j * W::kPerVector + k]);
        }
        // No borrow leaves a low half (Words above): it stays at or above
        // zero to the block's end.
        assert(!Target::packs_lanes ||
               std::uint64_t{st.rem_minus_one[j][2 * k]} >=
                   std::uint64_t{steps} * st.quot_stride[j][2 * k]);
      }
    }
    BesideWords beside_rem = {};
    BesideWords beside_quot = {};
    for (int j = 0; j < kBesideWords; ++j) {
      beside_rem[j] = Beside::word(st.beside_rem_minus_one[j], 0);
      beside_quot[j] = Beside::word(st.beside_quot_stride[j], 0);
      target::pin_general(beside_quot[j]);
      assert(std::uint64_t{st.beside_rem_minus_one[j][0]} >=
             std::uint64_t{steps} * st.beside_quot_stride[j][0]);
    }
    std::uint64_t g0 = 0;
    std::uint64_t g1 = 0;
    Word marks = {};
    if constexpr (kFolds == target::fold::tree) {
      for (std::uint32_t k = steps; k != 0; --k) {
        mark();
        // A chain in the source, which the compiler may lay out as it likes:
        // with a balanced tree, GCC 12 ordered 64-bit POWER's scalar step so
        // that it spilled remainders to floating-point registers (12 more
        // instructions a step in the codegen check's table).
        Word step_marks = rem[0];
        for (int j = 1; j < kWords; ++j) {
          step_marks |= rem[j];
        }
        Target::pin(step_marks);
        marks |= step_marks;
        Target::pin(marks);
        fold_beside(g0, g1, beside_rem);
        subtract(rem, quot);
        subtract_beside(beside_rem, beside_quot);
      }
    } else {
      // Plain locals rather than an array, which the pins would keep in
      // memory.
      Word a0 = {};
      Word a1 = {};
      Word a2 = {};
      Word a3 = {};
      for (std::uint32_t k = steps; k != 0; --k) {
        mark();
        fold_every_fourth<0>(a0, rem);
        fold_every_fourth<1>(a1, rem);
        fold_every_fourth<2>(a2, rem);
        fold_every_fourth<3>(a3, rem);
        fold_beside(g0, g1, beside_rem);
        subtract(rem, quot);
        subtract_beside(beside_rem, beside_quot);
      }
      marks = (a0 | a1) | (a2 | a3);
    }
    for (int j = 0; j < R::kVectors; ++j) {
      for (int k = 0; k < W::kPerVector; ++k) {
        W::unpack(st.rem_minus_one[j], k, rem[j * W::kPerVector + k]);
      }
      st.candidate[j] += steps * R::kStride;
    }
    for (int j = 0; j < kBesideWords; ++j) {
      Beside::unpack(st.beside_rem_minus_one[j], 0, beside_rem[j]);
      st.beside_candidate[j] += steps * R::kStride;
    }
    // Bits 31 and 63 of a packed word are the sign bits of two lanes; the
    // lanes beside the vectors go into the first lane.
    Vu lane_marks = {};
    W::unpack(lane_marks, 0, marks);
    if constexpr (kBesideWords > 0) {
      const std::uint64_t beside_marks = g0 | g1;
      lane_marks[0] |= static_cast<std::uint32_t>(beside_marks) |
                       static_cast<std::uint32_t>(beside_marks >> 32);
    }
    return lane_marks;
  }

  // Folds the words beside the vectors, every other one into each of the
  // two accumulators, pinned after each.
  static void fold_beside(std::uint64_t &g0, std::uint64_t &g1,
                          const BesideWords &words) {
    for (int j = 0; j < kBesideWords; ++j) {
      std::uint64_t &acc = j % 2 == 0 ? g0 : g1;
      acc |= words[j];
      target::pin_general(acc);
    }
  }

  static void subtract_beside(BesideWords &rem, const BesideWords &quot) {
    for (int j = 0; j < kBesideWords; ++j) {
      rem[j] -= quot[j];
    }
  }

  // One step of the remainders. Where the target reads quotients from
  // memory, the last kQuotientsInMemory come through from_memory.
  static void subtract(Word (&rem)[kWords], const Word (&quot)[kWords]) {
    if constexpr (kQuotientsInMemory > 0) {
      const Word *q = from_memory(quot);
      for (int j = 0; j < kWords; ++j) {
        rem[j] -= j < kWords - kQuotientsInMemory ? quot[j] : q[j];
      }
    } else {
      for (int j = 0; j < kWords; ++j) {
        rem[j] -= quot[j];
      }
    }
  }

  // Folds every fourth part of a step's vectors, from part First on, into
  // acc, one instruction to a part and pinned after each. A part is a pair
  // of vectors where a three-input OR is one instruction, else one vector.
  template <int First>
  static void fold_every_fourth(Word &acc, const Word (&v)[kWords]) {
    if constexpr (kFolds == target::fold::pairs_of_three) {
      for (int i = First; i < kWords / 2; i += 4) {
        acc = Target::or_of_three(acc, v[2 * i], v[2 * i + 1]);
        Target::pin(acc);
      }
    } else {
      for (int i = First; i < kWords; i += 4) {
        acc |= v[i];
        Target::pin(acc);
      }
    }
  }

  // Names the loop around it in the emitted code with a symbol of its own,
  // divisors_proven_step_<words>_<folds>_<bits>_<n>, which the codegen
  // check looks for. It emits no instruction. A target without code labels
  // (WebAssembly, whose engine compiles the loop again) has the check
  // find the loop by its shape.
  static void mark() {
    if constexpr (Target::marks_step) {
      asm volatile("divisors_proven_step_%c0_%c1_%c2_%=:"
                   :
                   : "i"(kWords + kBesideWords),
                     "i"(kFoldsPerStep + kBesideWords), "i"(kWordBits));
    }
  }
};

} // namespace kernel
} // namespace

#endif
