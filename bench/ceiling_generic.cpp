// The ceilings where there is no assembly for them, in the scan's own
// vectors and in the shape of each layout of layouts.h: a chain for each
// vector, each with a quotient of its own that a pin keeps apart from the
// others, and each remainder folded into the zero test once a step as the
// variants fold it: as a tree whose result one accumulator takes, or, with
// two-operand code (i386), into four accumulators, each taking every
// fourth vector.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ceiling.h"
#include "lanes.h"

namespace {

template <int W, int Vectors> struct Chains {
  using V = typename kernel::Lanes<W>::Unsigned;

  static void run(std::uint64_t steps) {
    V q[Vectors];
    V r[Vectors];
    for (int j = 0; j < Vectors; ++j) {
      q[j] = ~V{};
      kernel::pin(q[j]);
      r[j] = V{};
    }
    // Plain locals rather than an array, which the pins would keep in
    // memory.
    V a0 = {};
    V a1 = {};
    V a2 = {};
    V a3 = {};
    // In rounds of a 32-bit count, as the scan's blocks are: a 64-bit
    // counter takes two of i386's few registers and two instructions.
    while (steps > 0) {
      const auto round =
          static_cast<std::uint32_t>(std::min<std::uint64_t>(steps, 1U << 30));
      for (std::uint32_t k = round; k != 0; --k) {
        fold(r, a0, a1, a2, a3);
        for (int j = 0; j < Vectors; ++j) {
          r[j] -= q[j];
        }
      }
      steps -= round;
    }
    // What the loop made is kept, so that it is not dead: a WebAssembly
    // engine sees no pin, and would drop the whole loop.
    sink = a0 | a1 | a2 | a3 | kernel::or_tree<0, Vectors>(r);
  }

  static inline volatile V sink;

  static void fold(const V (&r)[Vectors], V &a0, V &a1, V &a2, V &a3) {
    if constexpr (kernel::kTwoOperand<V>) {
      kernel::fold_every_fourth<0>(a0, r);
      kernel::fold_every_fourth<1>(a1, r);
      kernel::fold_every_fourth<2>(a2, r);
      kernel::fold_every_fourth<3>(a3, r);
    } else {
      V folded = kernel::or_tree<0, Vectors>(r);
      kernel::pin(folded);
      a0 |= folded;
      kernel::pin(a0);
    }
  }
};

// Each layout of this build's variants, by its shape.
struct Shape {
  int lanes;
  int vectors;
  // cppcheck-suppress unusedStructMember ; ceiling_for returns it
  ceiling_loop loop;
};

template <int W, int Vectors> constexpr Shape shape() {
  return {W, Vectors, {Chains<W, Vectors>::run, W * Vectors}};
}

const Shape kShapes[] = {shape<4, 8>(), shape<4, 4>(), shape<1, 8>(),
                         shape<1, 4>(), shape<1, 2>()};

} // namespace

const ceiling_loop *ceiling_for(const func_scan_variant &variant) {
  const auto *shape =
      std::find_if(std::begin(kShapes), std::end(kShapes), [&](const Shape &s) {
        return s.lanes == variant.layout.lanes &&
               s.vectors == variant.layout.vectors;
      });
  return shape == std::end(kShapes) ? nullptr : &shape->loop;
}
