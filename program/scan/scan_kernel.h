// The fast candidate scan, written once for any lane count.
//
// With q = n / d and r = n % d known for a candidate d, the remainder of
// d + L follows without a division: r - q * L, plus one correction (add the
// new candidate, lower q by one) when that went below zero. One correction is
// always enough once d * (d + L) > n * L. Each lane carries one candidate and
// steps by the total lane count L, so every candidate is still tested by its
// exact remainder, in ascending order. Below that threshold, and for the last
// few candidates before n, the plain scan divides.
//
// Each variant's translation unit includes this header and compiles it for
// its own instruction set. Everything here has internal linkage, so that no
// two variants can be merged by the linker.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_H

#include <algorithm>
#include <cstdint>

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

// W lanes in each of U independent vectors: U chains keep the pipelines busy.
template <int W, int U> struct Kernel {
  using Vu = typename Lanes<W>::U;
  using Vs = typename Lanes<W>::S;
  static constexpr std::uint32_t kStride = W * U;
  // Iterations between two looks for a zero remainder: dividing candidates
  // are rare, so the search pays for a look only once per block.
  static constexpr std::uint32_t kBlock = 64;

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

  // Moves every lane on by the stride.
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

  static bool any_sign(Vu v) {
    for (int i = 0; i < W; ++i) {
      if (static_cast<std::int32_t>(v[i]) < 0) {
        return true;
      }
    }
    return false;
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

  // Tests the candidates first to first + iterations * stride - 1, all
  // below n, and returns the first that divides n, or 0.
  static std::int32_t run(std::int32_t n, std::int32_t first,
                          std::uint32_t iterations) {
    State st = start(n, first);
    while (iterations > 0) {
      const std::uint32_t block = std::min(iterations, kBlock);
      const State saved = st;
      Vu marks = {};
      for (std::uint32_t k = 0; k < block; ++k) {
        marks |= zeros(st);
        step(st);
      }
      if (any_sign(marks)) {
        // Replay the block, looking at each iteration, to find the first.
        st = saved;
        for (std::uint32_t k = 0; k < block; ++k) {
          if (const std::int32_t d = first_zero(st); d != 0) {
            return d;
          }
          step(st);
        }
      }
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
      d = func_scan_exact(n, d, threshold);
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

} // namespace kernel
} // namespace

#endif
