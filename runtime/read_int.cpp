// ReadInt: one whole number from standard input.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "console.h"

std::int32_t ReadInt() {
  // Scanning into a 64-bit value keeps the syntax and the stream consumption
  // of "%i" while the C library saturates long digit strings; clamping then
  // saturates at the 32-bit bounds instead of wrapping round them.
  long long value = 0;
  // The operation reports nothing, so what the library returns is not
  // looked at; naming it keeps a fortified build from warning.
  [[maybe_unused]] const int converted = std::scanf("%lli", &value);
  return static_cast<std::int32_t>(
      std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                            std::numeric_limits<std::int32_t>::max()));
}
