// The recurrence that steps each lane's remainder on by the stride without
// a division, correcting where the quotient drops.
//
// Lane j * lanes + i of a state holds candidate d, with r = n % d and
// q = n / d. The remainder of d + L, for the total lane count L, is
// r - q * L, plus one correction (add the new candidate, lower q by one)
// when that went below zero. One correction is always enough once
// d * (d + L) > n * L, which is where the lanes take over (takeover.h).
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_RECURRENCE_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_RECURRENCE_H

#include <cstdint>

#include "lanes.h"

namespace {
namespace kernel {

template <class Target> struct Recurrence {
  static constexpr int kLanes = Target::layout.lanes;
  static constexpr int kVectors = Target::layout.vectors;
  static constexpr std::uint32_t kStride = kLanes * kVectors;
  using Vu = typename Lanes<kLanes>::Unsigned;
  using Vs = typename Lanes<kLanes>::Signed;

  // rem_minus_one is the remainder minus one: all ones, a set sign bit,
  // exactly when the candidate divides n, since every remainder is below
  // 2^31. quot_stride is the quotient times the stride, what a step
  // subtracts. Unsigned lanes wrap, so candidates stepped past n stay
  // defined.
  struct State {
    Vu rem_minus_one[kVectors];
    Vu quot_stride[kVectors];
    Vu candidate[kVectors];
  };

  // The state whose first lane holds candidate first, by one division a
  // lane.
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
    return st;
  }

  // Moves every lane on by the stride, correcting where the quotient drops.
  static void step(State &st) {
    for (int j = 0; j < kVectors; ++j) {
      const Vu rem = st.rem_minus_one[j] - st.quot_stride[j];
      const Vu d = st.candidate[j] + kStride;
      // The remainder went below zero: one correction brings it back.
      const Vu below = reinterpret_cast<Vu>(reinterpret_cast<Vs>(rem) < -1);
      st.rem_minus_one[j] = rem + (below & d);
      st.quot_stride[j] -= below & kStride;
      st.candidate[j] = d;
    }
  }

  // The OR of every lane's remainder minus one: its sign bits are set
  // where a candidate divides n.
  static Vu sign_marks(const State &st) {
    Vu marks = st.rem_minus_one[0];
    for (int j = 1; j < kVectors; ++j) {
      marks |= st.rem_minus_one[j];
    }
    return marks;
  }

  // The smallest candidate of the state that divides n, or end if none
  // does.
  static std::int32_t first_divisor(const State &st, std::int32_t end) {
    for (int j = 0; j < kVectors; ++j) {
      for (int i = 0; i < kLanes; ++i) {
        if (st.rem_minus_one[j][i] == UINT32_MAX) {
          return static_cast<std::int32_t>(st.candidate[j][i]);
        }
      }
    }
    return end;
  }
};

} // namespace kernel
} // namespace

#endif
