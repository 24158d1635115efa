// The scan on AVX2 vectors: eight lanes a vector.
#include "scan_kernel.h"

std::int32_t func_scan_avx2(std::int32_t n, std::int32_t from) {
  return kernel::scan_with<kScanAvx2>(n, from);
}
