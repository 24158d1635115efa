// The sixteen-lane kernel of the AVX-512 variant, compiled for the base
// instruction set: on CPUs without AVX-512 it still checks the lane layout,
// strides and tails of that variant, if not its instructions.
#include "scan_layout16.h"

#include "scan_kernel.h"

std::int32_t scan_layout16(std::int32_t n, std::int32_t from) {
  return kernel::scan_with<kScanAvx512>(n, from);
}
