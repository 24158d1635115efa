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
// steps starts with r >= B * q * L in every lane, then r - k * q * L stays
// in [0, r] for every k up to B, and n = q * (d + k * L) + (r - k * q * L):
// each value is already the exact remainder, and q does not change. Such a
// proven block runs only the subtraction and the zero test, each remainder
// folded into it once (see proven_block); a block that cannot be proven
// runs the corrected step. The proof only rules out the corrections: every
// candidate's remainder is still computed and tested. A zero anywhere in a
// block is found again by replaying the block with the corrected step.
//
// Each variant's translation unit includes this header and compiles it for
// its own instruction set. Everything here has internal linkage, so that no
// two variants can be merged by the linker.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "scan.h"

namespace {
namespace kernel {

template <int W> struct Lanes {
  // GCC drops vector_size from an alias that depends on W; typedef keeps it.
  // NOLINTBEGIN(modernize-use-using)
  typedef std::uint32_t U __attribute__((vector_size(4 * W)));
  typedef std::int32_t S __attribute__((vector_size(4 * W)));
  // NOLINTEND(modernize-use-using)
};

// The smallest candidate d with d * (d + stride) > n * stride. A binary
// search in integers: a floating-point square root would cost the program
// the maths library at start-up.
inline std::int64_t one_step_threshold(std::int32_t n, std::int64_t stride) {
  const std::int64_t target = std::int64_t{n} * stride;
  std::int64_t low = 1; // low * (low + stride) may be <= target
  std::int64_t high = std::int64_t{1} << 24; // high * (high + stride) > target
  while (low < high) {
    const std::int64_t mid = low + (high - low) / 2;
    if (mid * (mid + stride) > target) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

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

// Whether any lane of v has its sign bit set. The x86 forms gather the
// sign bits in one instruction; the portable form, which the others share,
// folds the lanes together by 64-bit words.
template <class V> inline bool lanes_any_sign_portable(V v) {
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

template <class V> inline bool lanes_any_sign(V v) {
#if defined(__AVX512F__)
  if constexpr (sizeof(V) == 64) {
    return _mm512_test_epi32_mask(reinterpret_cast<__m512i>(v),
                                  _mm512_set1_epi32(INT32_MIN)) != 0;
  }
#endif
#if defined(__AVX__)
  if constexpr (sizeof(V) == 32) {
    return _mm256_movemask_ps(reinterpret_cast<__m256>(v)) != 0;
  }
#endif
#if defined(__SSE2__)
  if constexpr (sizeof(V) == 16) {
    return _mm_movemask_ps(reinterpret_cast<__m128>(v)) != 0;
  }
#endif
  return lanes_any_sign_portable(v);
}

// a | b | c. AVX-512 has it as one instruction, which GCC does not always
// find in the plain form; the portable form serves every other build.
template <class V> inline V or3_portable(V a, V b, V c) { return a | b | c; }

template <class V> inline V or3(V a, V b, V c) {
#if defined(__AVX512F__)
  if constexpr (sizeof(V) == 64) {
    return reinterpret_cast<V>(_mm512_ternarylogic_epi32(
        reinterpret_cast<__m512i>(a), reinterpret_cast<__m512i>(b),
        reinterpret_cast<__m512i>(c), 0xFE));
  }
#endif
  return or3_portable(a, b, c);
}

// Whether or3 is one instruction for vectors of this size.
#if defined(__AVX512F__)
template <class V> constexpr bool kHasOr3 = sizeof(V) == 64;
#else
template <class V> constexpr bool kHasOr3 = false;
#endif

// Whether x86 instructions on V overwrite their first operand: all scalar
// ones, and vector ones before AVX.
#if defined(__x86_64__) || defined(__i386__)
#if defined(__AVX__)
template <class V>
constexpr bool kTwoOperand = sizeof(V) == sizeof(std::uint32_t);
#else
template <class V> constexpr bool kTwoOperand = true;
#endif
#else
template <class V> constexpr bool kTwoOperand = false;
#endif

// The widest vector that this build keeps in one register, in bytes.
#if defined(__AVX512F__)
constexpr std::size_t kRegisterBytes = 64;
#elif defined(__AVX__)
constexpr std::size_t kRegisterBytes = 32;
#elif defined(__SSE2__) || defined(__ARM_NEON) || defined(__ALTIVEC__) ||      \
    defined(__VX__)
constexpr std::size_t kRegisterBytes = 16;
#else
constexpr std::size_t kRegisterBytes = sizeof(std::uint32_t);
#endif

// Whether the compiler optimises this build.
#if defined(__OPTIMIZE__)
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

// Keeps v in a register of its own at this point. Without it GCC
// reassociates the unrolled OR chains of a proven block into a tree that
// needs every remainder at once, and spills them to the stack. GCC binds a
// vector of one lane to a general register as it is; clang cannot, so
// there it goes through a scalar copy, which GCC would shuffle between
// registers at every pin. One wider than a register, as in a layout built
// for a narrower instruction set, cannot be pinned and is left alone.
template <class V> inline void pin(V &v) {
  if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
#if defined(__clang__)
    std::uint32_t x = v[0];
    asm volatile("" : "+r"(x));
    v[0] = x;
#else
    asm volatile("" : "+r"(v));
#endif
  } else if constexpr (sizeof(V) <= kRegisterBytes) {
#if defined(__x86_64__) || defined(__i386__) || defined(__ALTIVEC__) ||        \
    defined(__VX__)
    asm volatile("" : "+v"(v));
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("" : "+w"(v));
#endif
  }
}

// The vector registers of this build. Only x86 without AVX-512 has as few
// as sixteen, where eight remainders, their quotients and the fold do not
// all fit.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(__AVX512F__)
constexpr int kVectorRegisters = 16;
#else
constexpr int kVectorRegisters = 32;
#endif

// Returns v through an address that the compiler cannot see through, so
// that what it points to is read from memory at every use. x86 subtracts
// straight from memory, and where the registers are short clang keeps all
// of a proven step's quotients in them and spills remainders instead,
// twice over a step; so with clang half the quotients are read from memory.
// GCC chooses well by itself, and reading them all from memory would
// saturate the loads of some cores.
#if defined(__clang__)
constexpr bool kSpillsRemainders = true;
#else
constexpr bool kSpillsRemainders = false;
#endif

template <class V> inline const V *from_memory(const V *v) {
  asm volatile("" : "+r"(v));
  return v;
}

// Tests the candidates from to to - 1, all in [1, n), W at a time by
// division in double precision, and returns the first that divides n, or
// to. Both n and d are exact doubles below 2^31, and truncating the
// rounded quotient gives floor(n / d) exactly: where d does not divide n,
// n / d = k - j / d for whole k and j with 0 < j < d, which lies below k by
// more than 1 / (d * k) > 2^-32 of k, while rounding moves a quotient by at
// most 2^-53 of itself. So r = n - q * d is the exact remainder, and q * d
// <= n cannot overflow. The dividers of a vector unit take several lanes at
// a time where an integer divider takes one candidate.
template <int W> struct Divide {
  using Vu = typename Lanes<W>::U;
  using Vs = typename Lanes<W>::S;
  // NOLINTNEXTLINE(modernize-use-using)
  typedef double Vd __attribute__((vector_size(8 * W)));

  using HalfLanes = std::make_index_sequence<W / 2>;
  using AllLanes = std::make_index_sequence<W>;

  // Lanes First to First + W / 2 - 1 of v.
  template <int First, std::size_t... I>
  static auto half(Vs v, std::index_sequence<I...> /*unused*/) {
    return __builtin_shufflevector(v, v, (First + I)...);
  }

  // The lanes of low, then those of high.
  template <class H, std::size_t... I>
  static Vs joined(H low, H high, std::index_sequence<I...> /*unused*/) {
    return __builtin_shufflevector(low, high, I...);
  }

  // floor(n / d) in every lane; every lane of nd holds n. Without the
  // optimiser, doubles wider than a register are converted a half at a
  // time: there g++ 12 stops with an internal compiler error (in
  // extract_insn) on sixteen lanes at once, two AVX-512 registers. The
  // optimiser splits the wide form itself, into code that divides a
  // quarter to a third faster than that of the halves.
  static Vs quotients(std::int32_t n, const Vd &nd, Vs d) {
    if constexpr (!kOptimised && sizeof(Vd) > kRegisterBytes && W > 1) {
      using Half = Divide<W / 2>;
      const typename Half::Vd half_nd =
          static_cast<double>(n) - typename Half::Vd{};
      const auto low = Half::quotients(n, half_nd, half<0>(d, HalfLanes{}));
      const auto high =
          Half::quotients(n, half_nd, half<W / 2>(d, HalfLanes{}));
      return joined(low, high, AllLanes{});
    } else {
      return __builtin_convertvector(nd / __builtin_convertvector(d, Vd), Vs);
    }
  }

  static std::int32_t scan(std::int32_t n, std::int32_t from, std::int32_t to) {
    Vs iota;
    for (int i = 0; i < W; ++i) {
      iota[i] = i;
    }
    const Vd nd = static_cast<double>(n) - Vd{};
    std::int32_t first = from;
    for (; to - first >= W; first += W) {
      const Vs d = first + iota;
      const Vs q = quotients(n, nd, d);
      const Vs r = n - q * d;
      if (lanes_any_sign(reinterpret_cast<Vu>(r == 0))) {
        return func_scan_exact(n, first, first + W);
      }
    }
    return func_scan_exact(n, first, to);
  }
};

// W lanes in each of U independent vectors: U chains keep the pipelines
// busy. B is the length of a block, the unit of both the proof and the look
// for a zero remainder.
template <int W, int U, std::uint32_t B> struct Kernel {
  using Vu = typename Lanes<W>::U;
  using Vs = typename Lanes<W>::S;
  static constexpr std::uint32_t kStride = W * U;

  // How many of a proven step's quotient vectors it reads from memory; see
  // from_memory.
  static constexpr int kQuotientsInMemory =
      kSpillsRemainders &&
              sizeof(Vu) > sizeof(std::uint32_t) && kVectorRegisters < 2 * U + 4
          ? U / 2
          : 0;

  // Lanes start at a d with d * (d + L) > n * L, so q * L <= n * L / d stays
  // below d + L, which is at most this. The proof's bound B * q * L must fit
  // in a signed lane.
  static constexpr std::uint64_t kMaxQs =
      ceil_sqrt(std::uint64_t{kStride} << 31) + 1 + kStride;
  static_assert(B * kMaxQs <
                    std::uint64_t{std::numeric_limits<std::int32_t>::max()},
                "the proof's bound must not overflow a lane");

  // Lane j * W + i of a state holds candidate d; m is its remainder minus
  // one, all ones exactly when d divides n, and qs its quotient times the
  // stride. Unsigned lanes wrap, so candidates stepped past n stay defined.
  struct State {
    Vu m[U];
    Vu qs[U];
    Vu d[U];
  };

  static State start(std::int32_t n, std::int32_t first) {
    State st;
    const auto un = static_cast<std::uint32_t>(n);
    for (int j = 0; j < U; ++j) {
      for (int i = 0; i < W; ++i) {
        const std::uint32_t d = static_cast<std::uint32_t>(first) +
                                static_cast<std::uint32_t>(j * W + i);
        st.m[j][i] = un % d - 1U;
        st.qs[j][i] = un / d * kStride;
        st.d[j][i] = d;
      }
    }
    return st;
  }

  // Moves every lane on by the stride, correcting where the quotient drops.
  static void step(State &st) {
    for (int j = 0; j < U; ++j) {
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
    for (int j = 1; j < U; ++j) {
      marks |= st.m[j];
    }
    return marks;
  }

  // The smallest dividing candidate of the current iteration, or 0.
  static std::int32_t first_zero(const State &st) {
    for (int j = 0; j < U; ++j) {
      for (int i = 0; i < W; ++i) {
        if (st.m[j][i] == UINT32_MAX) {
          return static_cast<std::int32_t>(st.d[j][i]);
        }
      }
    }
    return 0;
  }

  // The proof's bound, B * q * L - 1 in every lane: a block is proven when
  // each remainder minus one reaches it. It changes only with the quotients.
  static void bounds(const State &st, Vu (&bound)[U]) {
    for (int j = 0; j < U; ++j) {
      bound[j] = st.qs[j] * B - 1U;
    }
  }

  static bool proven(const State &st, const Vu (&bound)[U]) {
    Vu short_of = {};
    for (int j = 0; j < U; ++j) {
      short_of |= reinterpret_cast<Vu>(reinterpret_cast<Vs>(st.m[j]) <
                                       reinterpret_cast<Vs>(bound[j]));
    }
    return !lanes_any_sign(short_of);
  }

  // The OR of vectors First to First + Count - 1 of m, as a balanced tree.
  template <int First, int Count> static Vu tree(const Vu (&m)[U]) {
    if constexpr (Count == 1) {
      return m[First];
    } else {
      return tree<First, Count / 2>(m) |
             tree<First + Count / 2, Count - Count / 2>(m);
    }
  }

  // Folds every fourth part of a step's remainders, from part First on,
  // into acc, one instruction to a part and pinned after each. A part is a
  // pair of vectors where or3 is one instruction, else one vector.
  template <int First> static void fold_into(Vu &acc, const Vu (&m)[U]) {
    if constexpr (kHasOr3<Vu>) {
      static_assert(U % 2 == 0, "pairs of vectors");
      for (int i = First; i < U / 2; i += 4) {
        acc = or3(acc, m[2 * i], m[2 * i + 1]);
        pin(acc);
      }
    } else {
      for (int i = First; i < U; i += 4) {
        acc |= m[i];
        pin(acc);
      }
    }
  }

  // Runs a proven block of steps, of B or fewer: the subtraction and the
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
    Vu m[U];
    Vu qs[U];
    for (int j = 0; j < U; ++j) {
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
      for (std::uint32_t k = 0; k < block; ++k) {
        fold_into<0>(a0, m);
        fold_into<1>(a1, m);
        fold_into<2>(a2, m);
        fold_into<3>(a3, m);
        subtract(m, qs);
      }
      marks = (a0 | a1) | (a2 | a3);
    } else {
      for (std::uint32_t k = 0; k < block; ++k) {
        Vu step_marks = tree<0, U>(m);
        pin(step_marks);
        marks |= step_marks;
        pin(marks);
        subtract(m, qs);
      }
    }
    for (int j = 0; j < U; ++j) {
      st.m[j] = m[j];
      st.d[j] += block * kStride;
    }
    return marks;
  }

  // One proven step of the remainders.
  static void subtract(Vu (&m)[U], const Vu (&qs)[U]) {
    if constexpr (kQuotientsInMemory > 0) {
      const Vu *q = from_memory(qs);
      for (int j = 0; j < U; ++j) {
        m[j] -= j < U - kQuotientsInMemory ? qs[j] : q[j];
      }
    } else {
      for (int j = 0; j < U; ++j) {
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
    Vu bound[U];
    bounds(st, bound);
    auto block_first = static_cast<std::uint32_t>(first);
    while (iterations > 0) {
      // A bound proven for B steps holds for the shorter last block too.
      const std::uint32_t block = std::min(iterations, B);
      bool hit = false;
      if (proven(st, bound)) {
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
    const auto threshold = static_cast<std::int32_t>(
        std::min<std::int64_t>(one_step_threshold(n, kStride), n));
    std::int32_t d = from;
    if (d < threshold) {
      // A build without vectors divides one candidate at a time.
      if constexpr (W > 1) {
        d = Divide<W>::scan(n, d, threshold);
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
      if (const std::int32_t found = run(n, d, iterations); found != 0) {
        return found;
      }
      d += static_cast<std::int32_t>(iterations * kStride);
    }
    return func_scan_exact(n, d, n);
  }
};

// The scan with one of the layouts named in scan.h.
template <const func_scan_layout &L>
std::int32_t scan_with(std::int32_t n, std::int32_t from) {
  return Kernel<L.lanes, L.vectors, L.block>::scan(n, from);
}

} // namespace kernel
} // namespace

#endif
