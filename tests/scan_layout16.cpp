// The sixteen-lane layout of the AVX-512 variant, compiled for the base
// instruction set with the family's scalar target: on CPUs without AVX-512
// it still checks the lane layout, strides and tails of that variant, if
// not its instructions.
#include "scan_layout16.h"

#include "kernel/stages.h"
#include "scan_targets.h"

namespace {

struct target_layout16 : target_scalar {
  static constexpr scan_layout layout = {16, 8, 1024, 64};
};

} // namespace

std::int32_t scan_layout16(std::int32_t n, std::int32_t from) {
  return kernel::scan<target_layout16>(n, from);
}

std::vector<scan_variant> scan_variants_under_test() {
  std::size_t count = 0;
  const scan_variant *variants = func_scan_variants(&count);
  std::vector<scan_variant> all(variants, variants + count);
  all.push_back({"layout16", func_scan_always_supported, scan_layout16,
                 target_layout16::layout});
  return all;
}
