// The plain scan: one remainder per candidate. It serves the small candidates
// and the last few before n, and is the reference the fast scan must match.
#include "scan.h"

std::int32_t func_scan_exact(std::int32_t n, std::int32_t from,
                             std::int32_t to) {
  for (std::int32_t candidate = from; candidate < to; ++candidate) {
    if (n % candidate == 0) {
      return candidate;
    }
  }
  return to;
}
