// The fast candidate scan, written once for any lane count.
//
// A scan from a start to n runs in three stages, each testing every one of
// its candidates by its exact remainder, in ascending order:
//
// 1. Below the point where the lanes take over (see 2), the candidates are
//    divided a vector of lanes at a time, in double precision, which is
//    exact for 32-bit operands (see Divide); a build without vectors
//    divides one at a time.
// 2. With q = n / d and r = n % d known for a candidate d, the remainder of
//    d + L follows without a division: r - q * L, plus one correction (add
//    the new candidate, lower q by one) when that went below zero. One
//    correction is always enough once d * (d + L) > n * L, which is where
//    the lanes take over. Each lane carries one candidate and steps by the
//    total lane count L.
// 3. The last few candidates before n, fewer than L, are divided one by one.
//
// Most of the time not even that one correction is due. If a block of B
// steps (Block below) starts with r >= B * q * L in every lane, then
// r - k * q * L stays in [0, r] for every k up to B, and
// n = q * (d + k * L) + (r - k * q * L): each value is already the exact
// remainder, and q does not change. Such a proven block runs only the
// subtraction and the zero test, each remainder folded into it once (see
// proven_block). Where the layout has short blocks, a block that cannot be
// proven for B steps is tried for a short block of S steps, S much less
// than B, which every lane's remainder allows far more often where the
// candidates are small beside n: there some lane of many has to correct
// within B steps nearly always, but within S seldom. A block that cannot be
// proven, for S steps if the layout has them, else for B, runs as many
// corrected steps. Long blocks keep the work between blocks (the proof,
// the loop's exit) small beside the blocks; the short ones keep the
// corrected steps few.
// The proof only rules out the corrections: every candidate's remainder is
// still computed and tested. A zero anywhere in a block is found again by
// replaying the block with the corrected step.
//
// The lanes and their primitives are in lanes.h, the division of stage 1 in
// divide.h, the point where the lanes take over in takeover.h, the layouts
// in layouts.h. Each variant's translation unit
// includes this header and compiles it for its own instruction set.
// Everything here has internal linkage, so that no two variants can be
// merged by the linker.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_H

#include <algorithm>
#include <cstdint>
#include <limits>

#include "divide.h"
#include "lanes.h"
#include "layouts.h"
#include "scan.h"
#include "takeover.h"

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

// Width lanes in each of Vectors independent vectors, so that as many
// chains keep the pipelines busy; the stride L is Width * Vectors. Block is
// the length of a block in steps, the unit of both the proof and the look
// for a zero remainder; ShortBlock that of the short block, or 0.
template <int Width, int Vectors, std::uint32_t Block, std::uint32_t ShortBlock>
struct Kernel {
  using Vu = typename Lanes<Width>::Unsigned;
  using Vs = typename Lanes<Width>::Signed;
  static constexpr std::uint32_t kStride = Width * Vectors;
  static_assert(Block > ShortBlock, "a whole block longer than a short one");

  // How many of a proven step's quotient vectors it reads through
  // from_memory: half of them where a three-operand step's remainders,
  // quotients, the tree's temporary and the accumulator do not all fit the
  // registers and the compiler would spill remainders instead.
  static constexpr int
      kQuotientsInMemory = kCompilerSpillsRemainders &&
                                   sizeof(Vu) > sizeof(std::uint32_t) &&
                                   !kTwoOperand<Vu> && !kHasOr3<Vu> &&
                                   2 * Vectors + 2 > kVectorRegisters
                               ? Vectors / 2
                               : 0;

  // The largest quotient times the stride that a lane can hold. Lanes start
  // at a d with d * (d + L) > n * L, so q * L <= n * L / d stays below
  // d + L, which is at most this. The proof's bound Block * q * L must fit
  // in a signed lane.
  static constexpr std::uint64_t kMaxQuotientStride =
      ceil_sqrt(std::uint64_t{kStride} << 31) + 1 + kStride;
  static_assert(Block * kMaxQuotientStride <
                    std::uint64_t{std::numeric_limits<std::int32_t>::max()},
                "the proof's bound must not overflow a lane");

  // Lane j * Width + i of a state holds candidate d; m is its remainder minus
  // one, all ones exactly when d divides n, and qs its quotient times the
  // stride. Unsigned lanes wrap, so candidates stepped past n stay defined.
  struct State {
    Vu m[Vectors];
    Vu qs[Vectors];
    Vu d[Vectors];
  };

  static State start(std::int32_t n, std::int32_t first) {
    State st;
    const auto un = static_cast<std::uint32_t>(n);
    for (int j = 0; j < Vectors; ++j) {
      for (int i = 0; i < Width; ++i) {
        const std::uint32_t d = static_cast<std::uint32_t>(first) +
                                static_cast<std::uint32_t>(j * Width + i);
        st.m[j][i] = un % d - 1U;
        st.qs[j][i] = un / d * kStride;
        st.d[j][i] = d;
      }
    }
    return st;
  }

  // Moves every lane on by the stride, correcting where the quotient drops.
  static void step(State &st) {
    for (int j = 0; j < Vectors; ++j) {
      const Vu m = st.m[j] - st.qs[j];
      const Vu d = st.d[j] + kStride;
      // The remainder went below zero: one correction brings it back.
      const Vu below = reinterpret_cast<Vu>(reinterpret_cast<Vs>(m) < -1);
      st.m[j] = m + (below & d);
      st.qs[j] -= below & kStride;
      st.d[j] = d;
    }
  }

  // The lanes' sign bits, set where a remainder is zero.
  static Vu zeros(const State &st) {
    Vu marks = st.m[0];
    for (int j = 1; j < Vectors; ++j) {
      marks |= st.m[j];
    }
    return marks;
  }

  // The smallest dividing candidate of the current iteration, or 0.
  static std::int32_t first_zero(const State &st) {
    for (int j = 0; j < Vectors; ++j) {
      for (int i = 0; i < Width; ++i) {
        if (st.m[j][i] == UINT32_MAX) {
          return static_cast<std::int32_t>(st.d[j][i]);
        }
      }
    }
    return 0;
  }

  // The proof's bounds, Block * q * L - 1 and ShortBlock * q * L - 1 in
  // every lane: a block of that length is proven when each remainder minus
  // one reaches its bound. They change only with the quotients.
  struct Bounds {
    Vu whole[Vectors];
    Vu part[Vectors];
  };

  static void bounds(const State &st, Bounds &bound) {
    for (int j = 0; j < Vectors; ++j) {
      bound.whole[j] = st.qs[j] * Block - 1U;
      bound.part[j] = st.qs[j] * ShortBlock - 1U;
    }
  }

  static bool proven(const State &st, const Vu (&bound)[Vectors]) {
    Vu short_of = {};
    for (int j = 0; j < Vectors; ++j) {
      short_of |= reinterpret_cast<Vu>(reinterpret_cast<Vs>(st.m[j]) <
                                       reinterpret_cast<Vs>(bound[j]));
    }
    return !lanes_any_sign(short_of);
  }

  // Runs a proven block of steps, of Block or fewer: the subtraction and the
  // zero test only. The candidates are not stepped; the caller adds the
  // block's length at its end. Returns the sign bits of every remainder.
  //
  // Each remainder is folded into the zero test once a step, with the
  // fewest instructions the instruction set allows. With a three-input OR,
  // each of four accumulators takes a pair of vectors in one instruction.
  // With three-operand instructions, the step's vectors are ORed together
  // first, as a tree, and one accumulator takes the result: no accumulator
  // carries more than one operation from step to step. Two-operand code
  // (x86 before AVX, and x86 scalar code) cannot build that tree without a
  // copy of each leaf, so there each of four accumulators takes every
  // fourth vector: two ORs a step for eight vectors, half of the four
  // cycles that a step's sixteen operations take on a four-pipe core. The
  // pins stop the compiler from re-associating the folds, which would
  // chain more operations onto an accumulator or add ORs.
  static Vu proven_block(State &st, std::uint32_t block) {
    Vu m[Vectors];
    Vu qs[Vectors];
    for (int j = 0; j < Vectors; ++j) {
      m[j] = st.m[j];
      qs[j] = st.qs[j];
    }
    Vu marks = {};
    if constexpr (kHasOr3<Vu> || kTwoOperand<Vu>) {
      // Plain locals rather than an array, which the pins would keep in
      // memory.
      Vu a0 = {};
      Vu a1 = {};
      Vu a2 = {};
      Vu a3 = {};
      for (std::uint32_t k = block; k != 0; --k) {
        mark_proven_step<Vectors, kHasOr3<Vu> ? Vectors / 2 : Vectors>();
        fold_every_fourth<0>(a0, m);
        fold_every_fourth<1>(a1, m);
        fold_every_fourth<2>(a2, m);
        fold_every_fourth<3>(a3, m);
        subtract(m, qs);
      }
      marks = (a0 | a1) | (a2 | a3);
    } else {
      for (std::uint32_t k = block; k != 0; --k) {
        mark_proven_step<Vectors, Vectors>();
        Vu step_marks = or_tree<0, Vectors>(m);
        pin(step_marks);
        marks |= step_marks;
        pin(marks);
        subtract(m, qs);
      }
    }
    for (int j = 0; j < Vectors; ++j) {
      st.m[j] = m[j];
      st.d[j] += block * kStride;
    }
    return marks;
  }

  // One proven step of the remainders.
  static void subtract(Vu (&m)[Vectors], const Vu (&qs)[Vectors]) {
    if constexpr (kQuotientsInMemory > 0) {
      const Vu *q = from_memory(qs);
      for (int j = 0; j < Vectors; ++j) {
        m[j] -= j < Vectors - kQuotientsInMemory ? qs[j] : q[j];
      }
    } else {
      for (int j = 0; j < Vectors; ++j) {
        m[j] -= qs[j];
      }
    }
  }

  // Runs a block of corrected steps; returns the sign bits of every
  // remainder.
  static Vu corrected_block(State &st, std::uint32_t block) {
    Vu marks = {};
    for (std::uint32_t k = 0; k < block; ++k) {
      marks |= zeros(st);
      step(st);
    }
    return marks;
  }

  // Tests the candidates first to first + iterations * stride - 1, all
  // below n, and returns the first that divides n, or 0.
  static std::int32_t run(std::int32_t n, std::int32_t first,
                          std::uint32_t iterations) {
    State st = start(n, first);
    Bounds bound;
    bounds(st, bound);
    auto block_first = static_cast<std::uint32_t>(first);
    while (iterations > 0) {
      // A bound proven for some steps holds for a shorter last block too.
      std::uint32_t block = std::min(iterations, Block);
      bool is_proven = proven(st, bound.whole);
      if constexpr (ShortBlock > 0) {
        if (!is_proven) {
          block = std::min(iterations, ShortBlock);
          is_proven = proven(st, bound.part);
        }
      }
      bool hit = false;
      if (is_proven) {
        hit = lanes_any_sign(proven_block(st, block));
      } else {
        hit = lanes_any_sign(corrected_block(st, block));
        bounds(st, bound);
      }
      if (hit) {
        // Replay the block, looking at each iteration, to find the first.
        // Rebuilding its start costs a division per lane, but only at a
        // divisor, where keeping a copy would cost at every block.
        // Each step is looked at as a whole first; only the step with the
        // zero is searched lane by lane.
        st = start(n, static_cast<std::int32_t>(block_first));
        for (std::uint32_t k = 0; k < block; ++k) {
          if (lanes_any_sign(zeros(st))) {
            return first_zero(st);
          }
          step(st);
        }
        bounds(st, bound);
      }
      block_first += block * kStride;
      iterations -= block;
    }
    return 0;
  }

  static std::int32_t scan(std::int32_t n, std::int32_t from) {
    // Less than one stride to go leaves the lanes nothing to do; testing
    // from >= n first also keeps n - from from overflowing for negative n.
    if (from >= n || n - from < static_cast<std::int32_t>(kStride)) {
      return func_scan_exact(n, from, n);
    }
    const auto threshold =
        static_cast<std::int32_t>(lanes_take_over(n, kStride));
    std::int32_t d = from;
    if (d < threshold) {
      // A build without vectors divides one candidate at a time.
      if constexpr (Width > 1) {
        d = Divide<Width>::scan(n, d, threshold);
      } else {
        d = func_scan_exact(n, d, threshold);
      }
      if (d < threshold) {
        return d;
      }
    }
    // Only whole iterations whose every candidate lies below n go to the
    // lanes; the remaining tail, shorter than the stride, is divided.
    const std::uint32_t iterations =
        static_cast<std::uint32_t>(n - d) / kStride;
    if (iterations > 0) {
      std::int32_t found = 0;
      if constexpr (kEngineTiersUp) {
        found = run_in_chunks(n, d, iterations);
      } else {
        found = run(n, d, iterations);
      }
      if (found != 0) {
        return found;
      }
      d += static_cast<std::int32_t>(iterations * kStride);
    }
    return func_scan_exact(n, d, n);
  }

  // run, in calls of a chunk of iterations each, for an engine that
  // compiles a function again, optimised, only for its next call.
  static std::int32_t run_in_chunks(std::int32_t n, std::int32_t first,
                                    std::uint32_t iterations) {
    constexpr std::uint32_t kChunk = 1U << 16;
    while (iterations > 0) {
      const std::uint32_t chunk = std::min(iterations, kChunk);
      if (const std::int32_t found = run_call(n, first, chunk); found != 0) {
        return found;
      }
      first += static_cast<std::int32_t>(chunk * kStride);
      iterations -= chunk;
    }
    return 0;
  }

  // Kept out of line, so that each chunk is a call of its own.
  [[gnu::noinline]] static std::int32_t
  run_call(std::int32_t n, std::int32_t first, std::uint32_t iterations) {
    return run(n, first, iterations);
  }
};

// The scan with one of the layouts named in scan.h.
template <const func_scan_layout &Layout>
std::int32_t scan_with(std::int32_t n, std::int32_t from) {
  return Kernel<Layout.lanes, Layout.vectors, Layout.block,
                Layout.short_block>::scan(n, from);
}

} // namespace kernel
} // namespace

#endif
