// The blocks: the lanes' candidates run in blocks of steps, each either
// proven, and run by the proven step alone, or run by the corrected step;
// a block whose zero test fires is replayed to find its first divisor.
//
// If a block of B steps starts with r >= B * q * L in every lane, then
// r - k * q * L stays in [q * L, r] for every k below B, and
// n = q * (d + k * L) + (r - k * q * L): each value is already the exact
// remainder, and q does not change. Such a block is proven. Where the
// target has short blocks, a block that cannot be proven for B steps is
// tried for a short block of S steps, S much less than B, which every
// lane's remainder allows far more often where the candidates are small
// beside n: there some lane of many has to correct within B steps nearly
// always, but within S seldom. A block that cannot be proven, for S steps
// if the target has them, else for B, runs as many corrected steps. Long
// blocks keep the work between blocks (the proof, the loop's exit) small
// beside the blocks; the short ones keep the corrected steps few.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_BLOCKS_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_BLOCKS_H

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

#include "proven_step.h"
#include "recurrence.h"

namespace {
namespace kernel {

// The smallest s with s * s >= x, for the overflow bound below; a binary
// search, so that the compiler's loop limit is never reached.
constexpr std::uint64_t ceil_sqrt(std::uint64_t x) {
  std::uint64_t low = 0;
  std::uint64_t high = std::uint64_t{1} << 32;
  while (low < high) {
    const std::uint64_t mid = low + (high - low) / 2;
    if (mid * mid >= x) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

template <class Target> struct Blocks {
  using R = Recurrence<Target>;
  using Vu = typename R::Vu;
  using Vs = typename R::Vs;
  using Vb = typename R::Vb;
  using Vbs = typename R::Vbs;
  using State = typename R::State;
  static constexpr int kVectors = R::kVectors;
  static constexpr int kBesideWords = R::kBesideWords;
  static constexpr std::uint32_t kStride = R::kStride;
  static constexpr std::uint32_t kBlock = Target::layout.block;
  static constexpr std::uint32_t kShortBlock = Target::layout.short_block;
  static_assert(kBlock > kShortBlock, "a whole block longer than a short one");

  // The largest quotient times the stride that a lane can hold. Lanes start
  // at a d with d * (d + L) > n * L, so q * L <= n * L / d stays below
  // d + L, which is at most this. The proof's bound kBlock * q * L must fit
  // in a signed lane.
  static constexpr std::uint64_t kMaxQuotientStride =
      ceil_sqrt(std::uint64_t{kStride} << 31) + 1 + kStride;
  static_assert(kBlock * kMaxQuotientStride <
                    std::uint64_t{std::numeric_limits<std::int32_t>::max()},
                "the proof's bound must not overflow a lane");

  // The proof's bounds in every lane, B * q * L - 1 for a whole block and
  // S * q * L - 1 for a short one: a block of that length is proven when
  // each remainder minus one reaches its bound. They change only with the
  // quotients.
  // The lanes beside the vectors have theirs in beside_.
  struct Bounds {
    Vu block[kVectors];
    Vu short_block[kVectors];
    Vb beside_block[R::kBesideSlots];
    Vb beside_short_block[R::kBesideSlots];
  };

  static void bounds(const State &st, Bounds &bound) {
    for (int j = 0; j < kVectors; ++j) {
      bound.block[j] = st.quot_stride[j] * kBlock - 1U;
      bound.short_block[j] = st.quot_stride[j] * kShortBlock - 1U;
    }
    for (int j = 0; j < kBesideWords; ++j) {
      bound.beside_block[j] = st.beside_quot_stride[j] * kBlock - 1U;
      bound.beside_short_block[j] = st.beside_quot_stride[j] * kShortBlock - 1U;
    }
  }

  static bool proven(const State &st, const Vu (&bound)[kVectors],
                     const Vb (&beside_bound)[R::kBesideSlots]) {
    Vu short_of = {};
    for (int j = 0; j < kVectors; ++j) {
      short_of |=
          reinterpret_cast<Vu>(reinterpret_cast<Vs>(st.rem_minus_one[j]) <
                               reinterpret_cast<Vs>(bound[j]));
    }
    for (int j = 0; j < kBesideWords; ++j) {
      const Vb beside_short = reinterpret_cast<Vb>(
          reinterpret_cast<Vbs>(st.beside_rem_minus_one[j]) <
          reinterpret_cast<Vbs>(beside_bound[j]));
      short_of[0] |= beside_short[0] | beside_short[1];
    }
    return !Target::any_sign(short_of);
  }

  // Runs a block of corrected steps; returns the OR of the remainders
  // minus one that it tested.
  static Vu corrected(State &st, std::uint32_t steps) {
    Vu marks = {};
    for (std::uint32_t k = 0; k < steps; ++k) {
      marks |= R::sign_marks(st);
      R::step(st);
    }
    return marks;
  }

  // Tests the candidates first to first + iterations * L - 1, all below n;
  // returns whether one divides n, and stores the first that does in
  // divisor. (Returning the end of the range for none, as the scans do,
  // keeps one more value live to the end, and there clang 14 spilled a
  // remainder of the SSE2 step.)
  static bool run(std::int32_t n, std::int32_t first, std::uint32_t iterations,
                  std::int32_t &divisor) {
    State st = R::start(n, first);
    Bounds bound;
    bounds(st, bound);
    auto block_first = static_cast<std::uint32_t>(first);
    while (iterations > 0) {
      // A bound proven for some steps holds for a shorter last block too.
      std::uint32_t steps = std::min(iterations, kBlock);
      bool is_proven = proven(st, bound.block, bound.beside_block);
      if constexpr (kShortBlock > 0) {
        if (!is_proven) {
          steps = std::min(iterations, kShortBlock);
          is_proven = proven(st, bound.short_block, bound.beside_short_block);
        }
      }
      bool hit = false;
      if (is_proven) {
        // Every remainder of a proven block stays at least q * L > 0, so
        // this test cannot fire: it is here because every candidate is
        // tested (doc/contract.md), and the replay below is the safety net
        // should the proof ever be wrong.
        hit = Target::any_sign(ProvenStep<Target>::run(st, steps));
        assert(!hit && "a proven block found a zero remainder");
      } else {
        hit = Target::any_sign(corrected(st, steps));
        bounds(st, bound);
      }
      if (hit) {
        // Replay the block, looking at each step, to find the first.
        // Rebuilding its start costs a division per lane, but only at a
        // divisor, where keeping a copy would cost at every block. Each
        // step is looked at as a whole first; only the step with the zero
        // is searched lane by lane.
        st = R::start(n, static_cast<std::int32_t>(block_first));
        for (std::uint32_t k = 0; k < steps; ++k) {
          if (Target::any_sign(R::sign_marks(st))) {
            divisor = R::first_divisor(
                st, static_cast<std::int32_t>(block_first + steps * kStride));
            return true;
          }
          R::step(st);
        }
        bounds(st, bound);
      }
      block_first += steps * kStride;
      iterations -= steps;
    }
    return false;
  }
};

} // namespace kernel
} // namespace

#endif
