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

  // The OR of r[First] to r[First + Count - 1], as a balanced tree.
  template <int First, int Count> static V tree(const V (&r)[Vectors]) {
    if constexpr (Count == 1) {
      return r[First];
    } else {
      return tree<First, Count / 2>(r) |
             tree<First + Count / 2, Count - Count / 2>(r);
    }
  }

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
      V folded = tree<0, Vectors>(r);
      kernel::pin(folded);
      acc |= folded;
      kernel::pin(acc);
      for (int j = 0; j < Vectors; ++j) {
        r[j] -= q[j];
      }
    }
    kernel::pin(acc);
  }
};

// Each layout of this build's variants, by its shape.
struct Shape {
  int lanes;
  int vectors;
  // cppcheck-suppress unusedStructMember ; ceiling_for returns it
  ceiling_loop loop;
};

const Shape kShapes[] = {
    {4, 8, {Chains<4, 8>::run, 4 * 8}}, {4, 4, {Chains<4, 4>::run, 4 * 4}},
    {1, 8, {Chains<1, 8>::run, 1 * 8}}, {1, 4, {Chains<1, 4>::run, 1 * 4}},
    {1, 2, {Chains<1, 2>::run, 1 * 2}},
};

} // namespace

const ceiling_loop *ceiling_for(const func_scan_variant &variant) {
  const auto *shape =
      std::find_if(std::begin(kShapes), std::end(kShapes), [&](const Shape &s) {
        return s.lanes == variant.layout.lanes &&
               s.vectors == variant.layout.vectors;
      });
  return shape == std::end(kShapes) ? nullptr : &shape->loop;
}
