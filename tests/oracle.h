// The one reference that the program, its scan and its factor routine are
// checked against, sharing no code with them: the number as strtoll reads
// it (strtoull, where the C library's scan reads it so), its proper
// divisors by pairing up to the square root, and the next divisor from a
// start by plain division.
#ifndef DIVISORS_TESTS_ORACLE_H
#define DIVISORS_TESTS_ORACLE_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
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

// The proper divisors of n, ascending, found by pairing up to the square
// root: a method unlike the scan's, so that the two cannot share a fault.
inline std::vector<std::int32_t> divisors(std::int32_t n) {
  std::vector<std::int32_t> low;
  std::vector<std::int32_t> high;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d == 0) {
      low.push_back(static_cast<std::int32_t>(d));
      if (d * d != n) {
        high.push_back(static_cast<std::int32_t>(n / d));
      }
    }
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  if (!low.empty()) {
    low.pop_back(); // n itself is no proper divisor.
  }
  return low;
}

// The lines that list the divisors given, as the program writes them.
inline std::string lines(const std::vector<std::int32_t> &divisors) {
  std::string out;
  for (const std::int32_t d : divisors) {
    out += std::to_string(d) + "\n";
  }
  return out;
}

// The program's whole output for n: one line per proper divisor.
inline std::string listing(std::int32_t n) { return lines(divisors(n)); }

// What a scan must return: the first d with from <= d < n that divides n,
// or n; nothing when that takes more than limit candidates. For the fuzz
// target, its loop is kept out of the coverage instrumentation, which
// would otherwise cost a call per candidate and say nothing about the
// scan; inlined, it would be instrumented as part of its caller.
#if defined(__clang__)
__attribute__((noinline, no_sanitize("coverage")))
#endif
inline std::optional<std::int32_t>
next_divisor(std::int32_t n, std::int32_t from, std::int64_t limit) {
  std::int64_t tested = 0;
  for (std::int32_t d = from; d < n; ++d) {
    if (n % d == 0) {
      return d;
    }
    if (++tested > limit) {
      return std::nullopt;
    }
  }
  return n;
}

} // namespace oracle

#endif
