// The division stage of the scan: below the point where the lanes take
// over, each candidate's remainder comes from a division, a vector of
// lanes at a time in double precision, which is exact for 32-bit operands.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_DIVIDE_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_DIVIDE_H

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "lanes.h"
#include "scan.h"

namespace {
namespace kernel {

// Whether the target's vector unit divides 32-bit integers itself: the
// optional member divides_integers of its header, false where absent.
template <class Target, class = void> struct DividesIntegers {
  static constexpr bool value = false;
};
template <class Target>
struct DividesIntegers<Target,
                       std::void_t<decltype(Target::divides_integers)>> {
  static constexpr bool value = Target::divides_integers;
};

// Tests the candidates from to to - 1, all in [1, n), W at a time by
// division in double precision, and returns the first that divides n, or
// to; the target gives the sign test and its register width. The dividers
// of a vector unit take several lanes at a time where an integer divider
// takes one candidate.
//
// The division is exact. Both n and d are exact doubles below 2^31, and
// truncating the rounded quotient gives floor(n / d) exactly: where d does
// not divide n, n / d = k - j / d for whole k and j with 0 < j < d, which
// lies below k by more than 1 / (d * k) > 2^-32 of k, while rounding moves
// a quotient by at most 2^-53 of itself. So r = n - q * d is the exact
// remainder, and q * d <= n cannot overflow.
template <class Target, int W = Target::layout.lanes> struct Divide {
  using Vu = typename Lanes<W>::Unsigned;
  using Vs = typename Lanes<W>::Signed;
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
    if constexpr (DividesIntegers<Target>::value) {
      return n / d;
    } else if constexpr (!kOptimised && sizeof(Vd) > Target::register_bytes &&
                         W > 1) {
      using Half = Divide<Target, W / 2>;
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
      if (Target::any_sign(reinterpret_cast<Vu>(r == 0))) {
        return func_scan_exact(n, first, first + W);
      }
    }
    return func_scan_exact(n, first, to);
  }
};

} // namespace kernel
} // namespace

#endif
