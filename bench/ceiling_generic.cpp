// The ceilings where there is no assembly for them: the scan's own vectors,
// each pinned to a register after every operation so that the compiler can
// neither merge nor reorder the chains. Eight remainders, each with its own
// subtraction, fold into four accumulators, one OR per remainder.
#include "ceiling.h"
#include "scan_kernel.h"

namespace {

template <int W> void chains(std::uint64_t steps) {
  using V = typename kernel::Lanes<W>::U;
  V q = ~V{};
  kernel::pin(q);
  V r0 = {}, r1 = {}, r2 = {}, r3 = {}, r4 = {}, r5 = {}, r6 = {}, r7 = {};
  V a0 = {}, a1 = {}, a2 = {}, a3 = {};
  for (std::uint64_t k = 0; k < steps; ++k) {
    r0 -= q, r1 -= q, r2 -= q, r3 -= q, r4 -= q, r5 -= q, r6 -= q, r7 -= q;
    kernel::pin(r0), kernel::pin(r1), kernel::pin(r2), kernel::pin(r3);
    kernel::pin(r4), kernel::pin(r5), kernel::pin(r6), kernel::pin(r7);
    a0 |= r0, a1 |= r1, a2 |= r2, a3 |= r3;
    kernel::pin(a0), kernel::pin(a1), kernel::pin(a2), kernel::pin(a3);
    a0 |= r4, a1 |= r5, a2 |= r6, a3 |= r7;
    kernel::pin(a0), kernel::pin(a1), kernel::pin(a2), kernel::pin(a3);
  }
}

constexpr ceiling_loop kVector = {"vector", chains<4>, 8 * 4};
constexpr ceiling_loop kScalar = {"scalar", chains<1>, 8};

} // namespace

// Every vector variant here has four lanes; the scalar one has one.
const ceiling_loop *ceiling_for(const func_scan_variant &variant) {
  switch (variant.layout.lanes) {
  case 1:
    return &kScalar;
  case 4:
    return &kVector;
  default:
    return nullptr;
  }
}
