// The scan on the 128-bit vectors that the base instruction set has (SSE2 on
// x86-64, NEON on AArch64): four lanes a vector.
#include "scan_kernel.h"

std::int32_t func_scan_vec128(std::int32_t n, std::int32_t from) {
  return kernel::scan_with<kScanVec128>(n, from);
}
