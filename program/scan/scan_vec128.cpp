// The scan on 128-bit vectors: SSE2 on x86, NEON on Arm, VSX on POWER, the
// vector facility on z/Architecture and SIMD128 on WebAssembly. Four lanes a
// vector.
#include "scan_kernel.h"

std::int32_t func_scan_vec128(std::int32_t n, std::int32_t from) {
  return kernel::scan_with<kScanVec128>(n, from);
}
