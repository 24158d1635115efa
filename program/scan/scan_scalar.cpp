// The scan on plain registers: one lane, for any CPU.
#include "scan_kernel.h"

std::int32_t func_scan_scalar(std::int32_t n, std::int32_t from) {
  return kernel::scan_with<kScanScalar>(n, from);
}
