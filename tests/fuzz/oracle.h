// The reference the program is checked against, sharing no code with it:
// the number as strtoll reads it (strtoull, where the C library's scan
// reads it so), and its proper divisors by trial.
#ifndef DIVISORS_TESTS_FUZZ_ORACLE_H
#define DIVISORS_TESTS_FUZZ_ORACLE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "native.h"

namespace oracle {

// The number at the start of input (up to any NUL byte, as a C string),
// clamped to 32 bits; 0 when there is none.
inline std::int32_t number(const std::string &input) {
  const long long value =
      kScanWrapsBeyond64Bits != nullptr
          ? static_cast<long long>(std::strtoull(input.c_str(), nullptr, 0))
          : std::strtoll(input.c_str(), nullptr, 0);
  return static_cast<std::int32_t>(
      std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// The program's whole output for n: one line per proper divisor. Brute force
// up to a limit; above it, pairing divisors up to the square root keeps
// the rare large cases cheap.
inline std::string listing(std::int32_t n) {
  std::string out;
  if (n <= (1 << 24)) {
    for (std::int32_t d = 1; d < n; ++d) {
      if (n % d == 0) {
        out += std::to_string(d) + "\n";
      }
    }
    return out;
  }
  std::vector<std::int32_t> high;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d == 0) {
      out += std::to_string(d) + "\n";
      if (d != 1 && d * d != n) {
        high.push_back(static_cast<std::int32_t>(n / d));
      }
    }
  }
  for (auto it = high.rbegin(); it != high.rend(); ++it) {
    out += std::to_string(*it) + "\n";
  }
  return out;
}

} // namespace oracle

#endif
