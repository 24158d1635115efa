// The ceilings where there is no assembly for them, in the scan's own
// vectors and in the shape of each layout of layouts.h: a chain for each
// vector, each with a quotient of its own that a pin keeps apart from the
// others, and each remainder folded into the zero test once a step, as a
// tree whose result one accumulator takes, as the variants do here.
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
    V acc = {};
    for (std::uint64_t k = 0; k < steps; ++k) {
      V folded = kernel::or_tree<0, Vectors>(r);
      kernel::pin(folded);
      acc |= folded;
      kernel::pin(acc);
      for (int j = 0; j < Vectors; ++j) {
        r[j] -= q[j];
      }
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
