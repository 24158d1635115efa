// The scan that the factor routine uses.
#include "scan.h"

std::int32_t func_scan(std::int32_t n, std::int32_t from) {
  return func_scan_exact(n, from, n);
}
