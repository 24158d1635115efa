// The sixteen-lane kernel of the AVX-512 variant, compiled for the base
// instruction set: on CPUs without AVX-512 it still checks the lane layout,
// strides and tails of that variant, if not its instructions.
#include "scan_layout16.h"

#include "scan_kernel.h"

std::int32_t scan_layout16(std::int32_t n, std::int32_t from) {
  return kernel::scan_with<kScanAvx512>(n, from);
}

namespace {

bool everywhere() { return true; }

} // namespace

std::vector<func_scan_variant> scan_variants_under_test() {
  std::size_t count = 0;
  const func_scan_variant *variants = func_scan_variants(&count);
  std::vector<func_scan_variant> all(variants, variants + count);
  all.push_back({"layout16", everywhere, scan_layout16, kScanAvx512});
  return all;
}
