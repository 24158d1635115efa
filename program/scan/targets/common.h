// What every target header shares: the kinds of fold, the pins, the
// portable sign test and the compiler facts that the targets cite.
//
// A target is one build of the kernel for one instruction set, named by a
// row of variants.tsv and described by a header of its own in this folder,
// which defines struct target_<variant> with these members and nothing
// else for the kernel to read:
//
//   layout              lanes to a vector, vectors stepped side by side,
//                       steps to a block and to a short block (0: none),
//                       lanes in general registers beside the vectors
//                       (0: none; scan.h)
//   vector_registers    registers that hold vectors of these lanes
//   register_bytes      the widest vector that one register holds
//   packs_lanes         whether a proven step subtracts its lanes two to
//                       a 64-bit general register (kernel/proven_step.h)
//   folds               how a proven step folds its remainders (fold)
//   quotients_in_memory how many of a proven step's quotient vectors it
//                       reads through from_memory (the rest stay in
//                       registers)
//   tiers_up            whether an engine compiles a function again,
//                       optimised, only for its next call
//   marks_step          whether the emitted code can carry a label for
//                       the codegen check
//   any_sign(v)         whether a lane of v has its sign bit set
//   pin(v)              keeps v in a register at that point
//
// and, where the vector unit divides 32-bit integers itself, the optional
//
//   divides_integers    true: the division stage divides the lanes so,
//                       rather than in double precision
//
// and, where folds is pairs_of_three, the
//
//   or_of_three(a,b,c)  a | b | c in one instruction that writes a's
//                       register
//
// Each header is compiled with its row's flags, and included by files that
// are not (the table, the benchmark's list): its functions are templates,
// which only the variant's own file instantiates.
#ifndef DIVISORS_PROGRAM_SCAN_TARGETS_COMMON_H
#define DIVISORS_PROGRAM_SCAN_TARGETS_COMMON_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <numeric>
#include <type_traits>

#include "scan.h"

namespace {
namespace target {

// How a proven step folds its remainders into the zero test, with the
// fewest instructions that the instruction set allows (see
// kernel/proven_step.h).
enum class fold {
  // Three-operand code: the step's vectors ORed together first, with one
  // temporary (the "tree"), whose result one accumulator takes.
  tree,
  // Two-operand code (x86 before AVX, and x86 scalar code), which cannot
  // build the tree without a copy of each leaf, and vectors that cannot be
  // pinned (WebAssembly's under clang 19): four accumulators, each taking
  // every fourth vector.
  every_fourth,
  // A three-input OR (AVX-512's vpternlogd): four accumulators, each
  // taking every fourth pair of vectors in one instruction.
  pairs_of_three,
};

// Whether any lane of v has its sign bit set, for an instruction set
// without one instruction that gathers them: the lanes folded together by
// 64-bit words.
template <class V> inline bool any_sign_portable(V v) {
  if constexpr (sizeof(V) < sizeof(std::uint64_t)) {
    return static_cast<std::int32_t>(v[0]) < 0;
  } else {
    std::uint64_t words[sizeof(V) / sizeof(std::uint64_t)];
    std::memcpy(words, &v, sizeof(V));
    const std::uint64_t all = std::accumulate(
        std::begin(words), std::end(words), std::uint64_t{0}, std::bit_or<>());
    return (all & 0x8000000080000000U) != 0;
  }
}

// The pins: each keeps v in a register of its own at that point, so that
// the compiler cannot re-associate the folds of a proven step. Without
// them, GCC 12's two-operand steps gain register copies and memory reads,
// as the codegen check shows: SSE2 four more instructions and one more
// read, the x86 scalar step eight more instructions and four reads. A
// vector wider than a register, as in a layout built for a narrower
// instruction set, cannot be pinned and is left alone. The constraint of
// a vector register is the architecture's, and so is written in its
// target headers; a lane in a general register is pinned here.

// A lane in a general register. GCC binds a vector of one lane to a
// general register as it is; clang (14 and 19) cannot, so there it goes
// through a scalar copy, which GCC would shuffle between registers at
// every pin.
template <class V> inline void pin_general(V &v) {
  if constexpr (std::is_same_v<V, std::uint64_t>) {
    // Two lanes packed in a 64-bit register (general_registers below).
    asm volatile("" : "+r"(v));
  } else if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
#if defined(__clang__)
    std::uint32_t x = v[0];
    asm volatile("" : "+r"(x));
    v[0] = x;
#else
    asm volatile("" : "+r"(v));
#endif
  }
}

// Blocks: on x86-64 whole blocks are 1024 steps, with a short block of
// 64 tried where a whole one cannot be proven (x86_64_avx512.h has the
// measurement); every x86-64 layout takes them from here. Elsewhere,
// where nothing was measured, blocks are 256 steps, none short: there the
// codegen check showed GCC 12 laying out 64-bit MIPS's step with a copy of
// every remainder once the kernel had both.
constexpr std::uint32_t x86_64_block = 1024;
constexpr std::uint32_t x86_64_short_block = 64;

// The width of a general register: a pointer's on every family that the
// table names (not long's, which is 32 bits on 64-bit Windows).
constexpr std::size_t kGeneralRegisterBytes = sizeof(std::uintptr_t);

// What a target on general registers alone has: as many lanes as a general
// register holds, one on a 32-bit processor and two on a 64-bit one, whose
// proven step subtracts both with one instruction; pinned in a general
// register. A scalar target derives from it and adds its layout (two
// lanes to a vector where it packs them, else one) and what differs.
struct general_registers {
  static constexpr int vector_registers = 0;
  static constexpr std::size_t register_bytes = kGeneralRegisterBytes;
  static constexpr bool packs_lanes = register_bytes == sizeof(std::uint64_t);
  static constexpr fold folds = fold::tree;
  static constexpr int quotients_in_memory = 0;
  static constexpr bool tiers_up = false;
  static constexpr bool marks_step = true;

  template <class V> static bool any_sign(V v) { return any_sign_portable(v); }
  template <class V> static void pin(V &v) { pin_general(v); }
};

// What a vector target has unless it says otherwise: the tree, the
// quotients in registers, code labels, no tiering, the portable sign test.
// A vector target derives from it, with its register width and count, and
// adds its layout and its pin; pinned_vector_unit below adds the pin where
// the architecture has a register class to name.
template <std::size_t RegisterBytes, int Registers> struct vector_unit {
  static constexpr int vector_registers = Registers;
  static constexpr std::size_t register_bytes = RegisterBytes;
  static constexpr bool packs_lanes = false;
  static constexpr fold folds = fold::tree;
  static constexpr int quotients_in_memory = 0;
  static constexpr bool tiers_up = false;
  static constexpr bool marks_step = true;

  template <class V> static bool any_sign(V v) { return any_sign_portable(v); }
};

// A vector unit whose pin keeps a vector in one of its registers where it
// fits one, with the asm constraint of its architecture's register class
// (Register::pin, in arm.h and vector_v.h), and a lane in a general
// register. A target derives from its architecture's, and adds its layout.
template <std::size_t RegisterBytes, int Registers, class Register>
struct pinned_vector_unit : vector_unit<RegisterBytes, Registers> {
  template <class V> static void pin(V &v) {
    if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
      pin_general(v);
    } else if constexpr (sizeof(V) <= RegisterBytes) {
      Register::pin(v);
    }
  }
};

// The compiler facts that target headers cite, each gated by the compiler
// and the version in which it was measured.
//
// clang 14 keeps every quotient of a three-operand proven step in a
// register when they and the remainders do not all fit, and spills
// remainders instead: with AVX2's sixteen registers, two stores a step
// (the codegen check's table). GCC 12 reads some quotients from memory by
// itself.
#if defined(__clang__) && __clang_major__ == 14
constexpr bool kClangSpillsRemainders = true;
#else
constexpr bool kClangSpillsRemainders = false;
#endif

// clang 21 does the same with SSE2's two-operand step, which clang 14 and
// 19 lay out with no spill: two remainders stored and read again each
// step, 22 instructions a step rather than 19 on x86-64 and 14 rather
// than 11 on i386, and on a Zen 5 a third of the speed (x86-64, all
// divisors of 2147483647: 12.0 to 12.6 G candidates/s against 32.2 to
// 33.6, 0.36 of the ceiling against 0.95). Given every quotient through
// from_memory, it reads them from there and stores nothing; clang 14,
// given them so on x86-64, spills two remainders itself, and GCC 12 to 16
// and clang 19 read some quotients from memory by themselves.
#if defined(__clang__) && __clang_major__ >= 21
constexpr bool kClangSpillsSse2Remainders = true;
#else
constexpr bool kClangSpillsSse2Remainders = false;
#endif

} // namespace target
} // namespace

#endif
