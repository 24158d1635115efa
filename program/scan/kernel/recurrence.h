// The recurrence that steps each lane's remainder on by the stride without
// a division, correcting where the quotient drops.
//
// Lane j * lanes + i of a state holds candidate d, with r = n % d and
// q = n / d; the lanes beside the vectors, where the target has them,
// follow the vectors' lanes, two to a word. The remainder of d + L, for
// the total lane count L, is r - q * L, plus one correction (add the new
// candidate, lower q by one) when that went below zero. One correction is
// always enough once d * (d + L) > n * L, which is where the lanes take
// over (takeover.h).
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_RECURRENCE_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_RECURRENCE_H

#include <cstdint>

#include "lanes.h"
#include "scan.h"

namespace {
namespace kernel {

template <class Target> struct Recurrence {
  static constexpr int kLanes = Target::layout.lanes;
  static constexpr int kVectors = Target::layout.vectors;
  static_assert(Target::layout.beside % 2 == 0,
                "the lanes beside the vectors go two to a register");
  static constexpr int kBesideWords = Target::layout.beside / 2;
  // Their arrays' length: one unused where there are none, since an array
  // cannot be empty.
  static constexpr int kBesideSlots = kBesideWords > 0 ? kBesideWords : 1;
  static constexpr std::uint32_t kStride = scan_stride(Target::layout);
  using Vu = typename Lanes<kLanes>::Unsigned;
  using Vs = typename Lanes<kLanes>::Signed;
  // Two lanes beside the vectors.
  using Vb = typename Lanes<2>::Unsigned;
  using Vbs = typename Lanes<2>::Signed;

  // rem_minus_one is the remainder minus one: all ones, a set sign bit,
  // exactly when the candidate divides n, since every remainder is below
  // 2^31. quot_stride is the quotient times the stride, what a step
  // subtracts. Unsigned lanes wrap, so candidates stepped past n stay
  // defined. The beside_ arrays are the same for the lanes beside the
  // vectors.
  struct State {
    Vu rem_minus_one[kVectors];
    Vu quot_stride[kVectors];
    Vu candidate[kVectors];
    Vb beside_rem_minus_one[kBesideSlots];
    Vb beside_quot_stride[kBesideSlots];
    Vb beside_candidate[kBesideSlots];
  };

  // The state whose first lane holds candidate first, by one division a
  // lane. Each kind of lane is filled in a loop of its own here: through a
  // helper for a vector, clang 19 stored two of AVX2's remainders at each
  // proven step (the codegen check).
  static State start(std::int32_t n, std::int32_t first) {
    State st;
    const auto un = static_cast<std::uint32_t>(n);
    for (int j = 0; j < kVectors; ++j) {
      for (int i = 0; i < kLanes; ++i) {
        const std::uint32_t d = static_cast<std::uint32_t>(first) +
                                static_cast<std::uint32_t>(j * kLanes + i);
        st.rem_minus_one[j][i] = un % d - 1U;
        st.quot_stride[j][i] = un / d * kStride;
        st.candidate[j][i] = d;
      }
    }
    for (int j = 0; j < kBesideWords; ++j) {
      for (int i = 0; i < 2; ++i) {
        const std::uint32_t d =
            static_cast<std::uint32_t>(first) +
            static_cast<std::uint32_t>(kVectors * kLanes + 2 * j + i);
        st.beside_rem_minus_one[j][i] = un % d - 1U;
        st.beside_quot_stride[j][i] = un / d * kStride;
        st.beside_candidate[j][i] = d;
      }
    }
    return st;
  }

  // Moves one vector of lanes on by the stride, correcting where the
  // quotient drops.
  template <class V, class S>
  static void step_one(V &rem_minus_one, V &quot, V &candidate) {
    const V rem = rem_minus_one - quot;
    const V d = candidate + kStride;
    // The remainder went below zero: one correction brings it back.
    const V below = reinterpret_cast<V>(reinterpret_cast<S>(rem) < -1);
    rem_minus_one = rem + (below & d);
    quot -= below & kStride;
    candidate = d;
  }

  // Moves every lane on by the stride.
  static void step(State &st) {
    for (int j = 0; j < kVectors; ++j) {
      step_one<Vu, Vs>(st.rem_minus_one[j], st.quot_stride[j], st.candidate[j]);
    }
    for (int j = 0; j < kBesideWords; ++j) {
      step_one<Vb, Vbs>(st.beside_rem_minus_one[j], st.beside_quot_stride[j],
                        st.beside_candidate[j]);
    }
  }

  // The OR of every lane's remainder minus one: its sign bits are set
  // where a candidate divides n. The lanes beside the vectors are folded
  // into the first lane.
  static Vu sign_marks(const State &st) {
    Vu marks = st.rem_minus_one[0];
    for (int j = 1; j < kVectors; ++j) {
      marks |= st.rem_minus_one[j];
    }
    for (int j = 0; j < kBesideWords; ++j) {
      marks[0] |= st.beside_rem_minus_one[j][0] | st.beside_rem_minus_one[j][1];
    }
    return marks;
  }

  // The smallest candidate of the state that divides n, or end if none
  // does: the vectors' lanes hold the smaller candidates.
  static std::int32_t first_divisor(const State &st, std::int32_t end) {
    for (int j = 0; j < kVectors; ++j) {
      for (int i = 0; i < kLanes; ++i) {
        if (st.rem_minus_one[j][i] == UINT32_MAX) {
          return static_cast<std::int32_t>(st.candidate[j][i]);
        }
      }
    }
    for (int j = 0; j < kBesideWords; ++j) {
      for (int i = 0; i < 2; ++i) {
        if (st.beside_rem_minus_one[j][i] == UINT32_MAX) {
          return static_cast<std::int32_t>(st.beside_candidate[j][i]);
        }
      }
    }
    return end;
  }
};

} // namespace kernel
} // namespace

#endif
