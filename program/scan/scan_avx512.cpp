// The scan on AVX-512 vectors: sixteen lanes a vector.
#include "scan_kernel.h"

std::int32_t func_scan_avx512(std::int32_t n, std::int32_t from) {
  return kernel::scan_with<kScanAvx512>(n, from);
}
