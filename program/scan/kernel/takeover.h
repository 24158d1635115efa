// Where the scan's lanes take over from division: the first candidate d
// from which one correction is always enough to step a remainder on by the
// stride, d * (d + stride) > n * stride. The kernel starts its lanes there,
// and the scan's fuzz target aims its inputs at it.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_TAKEOVER_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_TAKEOVER_H

#include <cstdint>

namespace {

// The smallest d >= 1 with d * (d + stride) > n * stride, for n below 2^31
// and stride below 2^16. A binary search in integers: a floating-point
// square root would cost the program the maths library at start-up. It
// is at most n, which satisfies the inequality itself for n >= 1.
constexpr std::int64_t lanes_take_over(std::int64_t n, std::int64_t stride) {
  const std::int64_t target = n * stride;
  std::int64_t low = 1; // low * (low + stride) may be <= target
  std::int64_t high = std::int64_t{1} << 24; // high * (high + stride) > target
  while (low < high) {
    const std::int64_t mid = low + (high - low) / 2;
    if (mid * (mid + stride) > target) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

} // namespace

#endif
