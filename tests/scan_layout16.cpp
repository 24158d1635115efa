// The sixteen-lane layout of the AVX-512 variant, compiled for the base
// instruction set with the family's scalar target: on CPUs without AVX-512
// it still checks the lane layout, strides and tails of that variant, if
// not its instructions.
#include "scan_layout16.h"

#include "kernel/stages.h"
#include "scan_targets.h"

namespace {

struct target_layout16 : target_scalar {
  static constexpr scan_layout layout = {16, 8, target::x86_64_block,
                                         target::x86_64_short_block};
};

// Where the build has the AVX-512 variant, its layout is this one.
#ifdef DIVISORS_PROGRAM_SCAN_TARGETS_X86_64_AVX512_H
static_assert(
    target_layout16::layout.lanes == target_avx512::layout.lanes &&
        target_layout16::layout.vectors == target_avx512::layout.vectors &&
        target_layout16::layout.block == target_avx512::layout.block &&
        target_layout16::layout.short_block ==
            target_avx512::layout.short_block &&
        target_layout16::layout.beside == target_avx512::layout.beside,
    "the AVX-512 variant's layout has changed");
#endif

} // namespace

std::vector<scan_variant> scan_variants_under_test() {
  std::size_t count = 0;
  const scan_variant *const *variants = func_scan_variants(&count);
  std::vector<scan_variant> all;
  for (std::size_t v = 0; v < count; ++v) {
    all.push_back(*variants[v]);
  }
  all.push_back(
      kernel::row<target_layout16>("layout16", func_scan_always_supported));
  return all;
}
